#pragma once

#include <juce_graphics/juce_graphics.h>

/** Where a tip of the given size goes beside the pointer: towards the middle of the window under
    the pointer, so that it stays within that window where it fits there, and always whole on the
    screen. All in the screen's coordinates. Any thread. */
[[nodiscard]] juce::Rectangle<int> placeTooltip (juce::Rectangle<int> size,
                                                 juce::Point<int> pointer,
                                                 juce::Rectangle<int> window,
                                                 juce::Rectangle<int> screen);
