#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

/** A guided tour over a page: one bubble of text at a time, each pointing at what it explains.
    The page stays usable meanwhile. Message thread only.
*/
class TutorialManager final : private juce::Timer
{
public:
    /** Gives the region that a step points at, in the page's coordinates. */
    using TargetFunction = std::function<juce::Rectangle<int>()>;

    explicit TutorialManager (juce::Component& pageToExplain);

    /** Ends a running tour without calling onFinished. */
    ~TutorialManager() override;

    /** A step without a target is centred on the page. */
    void addStep (juce::String text, TargetFunction target = {});

    /** The component must outlive the manager. */
    void addStep (juce::String text, const juce::Component* target);

    /** Like startWhenReady(), if shouldShow agrees. */
    void startAutomatically();

    /** Starts as soon as the page is visible and has a size, unless a tour runs or is waiting. */
    void startWhenReady();

    void start();

    /** With notify, onFinished is called with false. */
    void close (bool notify);

    /** For the page's resized(). */
    void updateOverlayBounds();

    [[nodiscard]] bool isRunning() const noexcept { return currentStep != noStep; }

    /** Left empty, it means yes. */
    std::function<bool()> shouldShow;

    /** Told whether the user ticked "Run Again". */
    std::function<void (bool runAgain)> onFinished;

    class Bubble;
    class Overlay;
    class StyledCheckbox;

private:
    struct Step
    {
        juce::String text;
        TargetFunction target;
    };

    static constexpr int noStep = -1;

    [[nodiscard]] bool canAcceptRequest() const;
    [[nodiscard]] bool isPageReady() const;
    void showStep (int index);
    void placeBubble();
    void timerCallback() override;

    juce::Component& page;
    std::vector<Step> steps;
    int currentStep = noStep;

    // Made for the first tour and then kept: its own buttons change the step and end the tour.
    std::unique_ptr<Overlay> overlay;
};
