#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Scrolls a content component of its own up and down, with a thin bar when one is needed. */
class VerticalViewport : public juce::Viewport
{
public:
    static constexpr int barThickness = 4;

    VerticalViewport()
    {
        setScrollBarsShown (true, false);
        setScrollBarThickness (barThickness);
        setViewedComponent (&content, false);
    }

    ~VerticalViewport() override { setViewedComponent (nullptr); }

    [[nodiscard]] juce::Component& getContent() noexcept { return content; }

    /** The arrow keys belong to the page, which steps through the presets with them. */
    bool keyPressed (const juce::KeyPress&) override { return false; }

private:
    juce::Component content;
};
