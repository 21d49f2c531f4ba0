#pragma once

#include <juce_graphics/juce_graphics.h>

/** Writes name.png into the folder that PELLUCIDOR_SCREENSHOTS names, for a person to look at.
    Without that variable it does nothing. */
void keepScreenshot (const juce::Image& image, const juce::String& name);

/** Whether no channel differs by more than rounding in a graphics driver explains. */
[[nodiscard]] bool isAlike (juce::Colour a, juce::Colour b, int tolerance = 2);

/** Whether the area looks alike in both pictures, pixel by pixel. */
[[nodiscard]] bool
looksAlike (const juce::Image& one, const juce::Image& other, juce::Rectangle<int> area);

/** The smallest rectangle around the pixels of an area that are of this colour; empty if none is.
 */
[[nodiscard]] juce::Rectangle<int> findColour (const juce::Image& image,
                                               juce::Rectangle<int> area,
                                               juce::Colour colour,
                                               int tolerance = 2);

#if JUCE_LINUX
/** What the X server really shows in an area of the screen, OpenGL and pop-ups included. */
[[nodiscard]] juce::Image captureScreen (juce::Rectangle<int> area);
#endif
