#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The arithmetic between the scale of a window of fixed proportions and its size in pixels. */
class WindowScaling
{
public:
    WindowScaling (int widthAtScaleOne, int heightAtScaleOne, juce::Range<float> allowedScales);

    /** Whole pixels, rounded down. The scale of a width always gives that width again. */
    [[nodiscard]] juce::Rectangle<int> getBoundsAt (float scale) const;

    /** The scale that a window of this width stands for, within the allowed ones. */
    [[nodiscard]] float getScaleOfWidth (int width) const;

    /** The largest scale at which the content fits into an area. */
    [[nodiscard]] float getScaleToFit (juce::Rectangle<int> area) const;

    /** The largest scale at which a new window opens; on a tiny display, less than is allowed. */
    [[nodiscard]] float getLargestInitialScale (const juce::Displays::Display&) const;

    /** Limits dragging to the allowed scales that leave room on the display, if there is one. */
    void constrain (juce::ComponentBoundsConstrainer&, const juce::Displays::Display*) const;

private:
    float baseWidth, baseHeight;
    juce::Range<float> scales;
};
