#pragma once

#include "editor/style/UiScale.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

/** A guided tour over a page: one bubble of text at a time, each pointing at what it explains and
    covering none of it, nor, where the page has room, any other control. The page stays usable
    meanwhile. Message thread only.
*/
class TutorialManager final : private juce::Timer
{
public:
    /** Gives the region that a step points at, in the page's coordinates. */
    using TargetFunction = std::function<juce::Rectangle<int>()>;

    /** Below a scale of 1 the bubbles shrink with the page; above it they keep their size. */
    explicit TutorialManager (juce::Component& pageToExplain, UiScale = {});

    /** Ends a running tour without calling onFinished. */
    ~TutorialManager() override;

    /** A step without a target is centred on the page. The bubble covers neither the target nor
        what keepClear gives, and points at the target across the latter. */
    void addStep (juce::String text, TargetFunction target = {}, TargetFunction keepClear = {});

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
        TargetFunction keepClear;
    };

    static constexpr int noStep = -1;

    [[nodiscard]] bool canAcceptRequest() const;
    [[nodiscard]] bool isPageReady() const;
    void showStep (int index);
    void placeBubble();
    [[nodiscard]] std::vector<juce::Rectangle<int>> findControlsOnPage() const;
    void timerCallback() override;

    juce::Component& page;
    UiScale uiScale;
    std::vector<Step> steps;
    int currentStep = noStep;

    // Made for the first tour and then kept: its own buttons change the step and end the tour.
    std::unique_ptr<Overlay> overlay;
};
