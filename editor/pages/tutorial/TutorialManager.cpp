#include "editor/pages/tutorial/TutorialManager.h"

#include "editor/pages/tutorial/TutorialOverlay.h"

namespace
{
constexpr int smallestReadyPage = 50;
constexpr int retryIntervalMs = 50;
constexpr int gapBelowTarget = 8;

/** The bubble does not shrink with the editor, and the buttons at its foot must stay on the page.
 */
juce::Rectangle<int> keptWithinReach (juce::Rectangle<int> bubble, const juce::Component& page)
{
    const auto x = std::min (bubble.getX(), page.getWidth() - bubble.getWidth());
    const auto y = std::min (std::max (0, bubble.getY()), page.getHeight() - bubble.getHeight());
    return bubble.withPosition (std::max (0, x), y);
}
} // namespace

TutorialManager::TutorialManager (juce::Component& pageToExplain) : page (pageToExplain) {}

TutorialManager::~TutorialManager()
{
    close (false);
}

void TutorialManager::addStep (juce::String text, TargetFunction target)
{
    steps.push_back ({ std::move (text), std::move (target) });
}

void TutorialManager::addStep (juce::String text, const juce::Component* target)
{
    addStep (std::move (text),
             [this, target]
             {
                 return target != nullptr ? page.getLocalArea (target, target->getLocalBounds())
                                          : juce::Rectangle<int>();
             });
}

void TutorialManager::startAutomatically()
{
    if (canAcceptRequest() && (! shouldShow || shouldShow()))
        startWhenReady();
}

void TutorialManager::startWhenReady()
{
    if (! canAcceptRequest())
        return;

    if (isPageReady())
        start();
    else
        startTimer (retryIntervalMs);
}

void TutorialManager::start()
{
    stopTimer();

    if (overlay == nullptr)
    {
        overlay = std::make_unique<Overlay>();
        overlay->bubble.onNext = [this] { showStep (currentStep + 1); };
        overlay->bubble.onExit = [this] { close (true); };
    }

    page.addAndMakeVisible (*overlay);
    overlay->setBounds (page.getLocalBounds());
    overlay->sendLookAndFeelChange();
    showStep (0);
}

void TutorialManager::close (bool notify)
{
    stopTimer();
    currentStep = noStep;

    if (overlay != nullptr)
        page.removeChildComponent (overlay.get());

    if (notify && onFinished)
        onFinished (false);
}

void TutorialManager::updateOverlayBounds()
{
    if (! isRunning())
        return;

    overlay->setBounds (page.getLocalBounds());
    overlay->toFront (false);
    overlay->bubble.setBounds (keptWithinReach (overlay->bubble.getBounds(), page));
}

bool TutorialManager::canAcceptRequest() const
{
    return ! steps.empty() && ! isRunning() && ! isTimerRunning();
}

bool TutorialManager::isPageReady() const
{
    return page.isVisible() && std::min (page.getWidth(), page.getHeight()) >= smallestReadyPage;
}

void TutorialManager::showStep (int index)
{
    const auto stepCount = static_cast<int> (steps.size());

    if (! juce::isPositiveAndBelow (index, stepCount))
    {
        const auto runAgain = overlay->bubble.isRunAgainTicked();
        close (false);

        if (onFinished)
            onFinished (runAgain);

        return;
    }

    currentStep = index;
    overlay->bubble.setStep (steps[static_cast<std::size_t> (index)].text, index + 1, stepCount);
    placeBubble();
}

void TutorialManager::placeBubble()
{
    const auto& step = steps[static_cast<std::size_t> (currentStep)];
    const auto target = step.target ? step.target() : juce::Rectangle<int>();

    auto& bubble = overlay->bubble;
    auto area = bubble.getLocalBounds();

    if (! step.target)
    {
        area.setCentre (page.getLocalBounds().getCentre());
    }
    else if (! target.isEmpty())
    {
        const auto above = target.getY() - area.getHeight();
        area.setPosition (target.getX(), above >= 0 ? above : target.getBottom() + gapBelowTarget);
    }

    area = keptWithinReach (area, page);
    bubble.setBounds (area);

    if (target.isEmpty())
        bubble.pointAt (std::nullopt);
    else
        bubble.pointAt ((target.getCentre() - area.getPosition()).toFloat());
}

void TutorialManager::timerCallback()
{
    if (isPageReady())
        start();
}
