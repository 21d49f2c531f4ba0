/*
 * Runs a tutorial over a page, one step at a time. A request starts it at once or, while the page
 * is hidden or too small, has a timer try again. start() puts the overlay on the page, and
 * showStep() fills the bubble, which placeBubble() then sets near the step's target where it
 * covers the fewest controls. Going past the last step or leaving early ends in close(), and
 * onFinished hears whether to run it again.
 */
#include "editor/pages/tutorial/TutorialManager.h"

#include "editor/pages/tutorial/TutorialOverlay.h"

namespace
{
constexpr int smallestReadyPage = 50;
constexpr int retryIntervalMs = 50;
constexpr int positionStep = 4;

/** A place for the body and where its pointer ends. */
struct Placement
{
    juce::Rectangle<int> body;
    juce::Point<int> tip;

    /** The body and the pointer's reach together, as far as covering things goes. */
    [[nodiscard]] juce::Rectangle<int> getCoveredArea() const
    {
        return body.getUnion ({ tip.x - 1, tip.y, 2, 1 });
    }
};

/** The left edge of a body centred over the target, as far as the page's edges allow. */
int centredOver (juce::Rectangle<int> target, int width, int pageWidth)
{
    // With a width of 236 on a page of 800, a target centred at 20 gives 0 instead of -98, and one
    // at 790 gives 564. The inner max keeps the limits in order when the body is wider than the
    // page.
    return std::clamp (target.getCentreX() - width / 2, 0, std::max (0, pageWidth - width));
}

/** Places at the given height, along the whole width of the page, pointing straight up or down
    at the target wherever the body lies over it. */
void addRow (std::vector<Placement>& placements,
             juce::Rectangle<int> body,
             juce::Rectangle<int> target,
             int tipY,
             int pageWidth)
{
    const auto place = [&] (int x)
    {
        const auto placed = body.withX (x);
        // The pointer slants where the body is off to one side: a body centred at 118 and a target
        // from 200 to 239 put the tip at 200. The target must not be empty, or the limits would
        // cross.
        const auto tipX = std::clamp (placed.getCentreX(), target.getX(), target.getRight() - 1);
        placements.push_back ({ placed, { tipX, tipY } });
    };

    // Comes first, so that it wins over later places of equal cost.
    place (centredOver (target, body.getWidth(), pageWidth));

    for (int x = 0; x + body.getWidth() <= pageWidth; x += positionStep)
        place (x);
}

/** Above what must stay clear where the page has room for it, else below; a body that fits
    neither way goes as near below as the page allows, within its edges. */
std::vector<Placement> findPlacements (juce::Rectangle<int> size,
                                       juce::Rectangle<int> target,
                                       juce::Rectangle<int> clear,
                                       int gap,
                                       juce::Rectangle<int> page)
{
    std::vector<Placement> placements;
    const auto above = size.withY (clear.getY() - gap - size.getHeight());
    const auto below = size.withY (clear.getBottom() + gap);

    // Both sides are offered if both fit, and chooseAmong() decides by cost; above wins a tie, as
    // it is added first.
    if (above.getY() >= 0)
        addRow (placements, above, target, target.getY(), page.getWidth());

    if (below.getBottom() <= page.getBottom())
        addRow (placements, below, target, target.getBottom(), page.getWidth());

    if (placements.empty())
    {
        // On a page 300 high, a body of 200 that should start at 222 is moved up to 100. It may
        // then lie over the target.
        const auto lowest = std::max (0, page.getHeight() - size.getHeight());
        const auto x = centredOver (target, size.getWidth(), page.getWidth());
        placements.push_back (
            { size.withPosition (x, std::min (below.getY(), lowest)), target.getCentre() });
    }

    return placements;
}

/** The placement that covers the fewest controls, and then the one nearest the target's centre. */
Placement chooseAmong (const std::vector<Placement>& placements,
                       const std::vector<juce::Rectangle<int>>& controls,
                       juce::Rectangle<int> target)
{
    const auto cost = [&] (const Placement& placement)
    {
        const auto area = placement.getCoveredArea();
        const auto covered = std::ranges::count_if (controls, [&] (juce::Rectangle<int> control)
                                                    { return control.intersects (area); });
        return std::pair (covered, std::abs (placement.body.getCentreX() - target.getCentreX()));
    };

    // The list must not be empty, and findPlacements() sees to that.
    return *std::ranges::min_element (placements, {}, cost);
}
} // namespace

TutorialManager::TutorialManager (juce::Component& pageToExplain, UiScale scale)
    : page (pageToExplain),
      uiScale (scale)
{
}

TutorialManager::~TutorialManager()
{
    // Without notice, so that onFinished is not called during destruction. The page must still
    // exist if the overlay was ever created.
    close (false);
}

void TutorialManager::addStep (juce::String text, TargetFunction target, TargetFunction keepClear)
{
    steps.push_back ({ std::move (text), std::move (target), std::move (keepClear) });
}

void TutorialManager::addStep (juce::String text, const juce::Component* target)
{
    // The area is asked for when the step is placed, so it follows the page's layout. The target
    // has to live as long as the step.
    addStep (std::move (text),
             [this, target]
             {
                 return target != nullptr ? page.getLocalArea (target, target->getLocalBounds())
                                          : juce::Rectangle<int>();
             });
}

void TutorialManager::startAutomatically()
{
    // Only this way in asks shouldShow; startWhenReady() runs the tutorial whatever it would say.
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
    // A timer left running would start the tutorial over from the first step.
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

    // The overlay is removed but not deleted: the call may come from one of its own buttons, and
    // the next run uses it again.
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
    showStep (currentStep);
}

bool TutorialManager::canAcceptRequest() const
{
    // A running timer means that a request is already waiting.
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
        // Pressing Next on the last of 5 steps asks for index 5 and ends here. close() stays
        // silent, so that onFinished is called once, with the tick's value.
        const auto runAgain = overlay->bubble.isRunAgainTicked();
        close (false);

        if (onFinished)
            onFinished (runAgain);

        return;
    }

    currentStep = index;
    overlay->bubble.setStep (steps[static_cast<std::size_t> (index)].text, index + 1, stepCount,
                             std::min (1.0f, uiScale.factor()));
    placeBubble();
}

void TutorialManager::placeBubble()
{
    const auto& step = steps[static_cast<std::size_t> (currentStep)];
    auto& bubble = overlay->bubble;
    const auto size = bubble.getBodySize();

    if (! step.target)
    {
        bubble.place (size.withCentre (page.getLocalBounds().getCentre()).getPosition(),
                      std::nullopt);
        return;
    }

    const auto target = step.target();

    // An empty target leaves nothing to point at, so the bubble goes to the top left corner. This
    // also upholds what addRow() needs.
    if (target.isEmpty())
    {
        bubble.place ({}, std::nullopt);
        return;
    }

    const auto clear = step.keepClear ? target.getUnion (step.keepClear()) : target;
    const auto placement = chooseAmong (
        findPlacements (size, target, clear, bubble.getPointerLength(), page.getLocalBounds()),
        findControlsOnPage(), target);
    bubble.place (placement.body.getPosition(), placement.tip);
}

std::vector<juce::Rectangle<int>> TutorialManager::findControlsOnPage() const
{
    std::vector<juce::Rectangle<int>> controls;

    const std::function<void (const juce::Component&)> visit = [&] (const juce::Component& parent)
    {
        for (const auto* child : parent.getChildren())
        {
            // The bubble must not count as covering itself. A hidden child is skipped with
            // everything inside it.
            if (child == overlay.get() || ! child->isVisible())
                continue;

            // A label without text draws nothing that a bubble could hide.
            if (const auto* label = dynamic_cast<const juce::Label*> (child);
                label != nullptr && label->getText().isEmpty())
                continue;

            // Containers are searched but not counted, or a panel as large as the page would be
            // hit by every placement.
            if (child->getNumChildComponents() == 0)
                controls.push_back (page.getLocalArea (child, child->getLocalBounds()));
            else
                visit (*child);
        }
    };

    visit (page);
    return controls;
}

void TutorialManager::timerCallback()
{
    if (isPageReady())
        start();
}
