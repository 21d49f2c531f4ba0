#pragma once

#include <juce_graphics/juce_graphics.h>

/** The browser's line drawings. Their units are arbitrary: whoever shows one fits it to size. */
namespace icons
{
[[nodiscard]] juce::Path preset();
[[nodiscard]] juce::Path category();
[[nodiscard]] juce::Path author();
[[nodiscard]] juce::Path tag();
[[nodiscard]] juce::Path bank();
[[nodiscard]] juce::Path heart();
[[nodiscard]] juce::Path asterisk();
[[nodiscard]] juce::Path funnel();
[[nodiscard]] juce::Path magnifier();
[[nodiscard]] juce::Path leftArrow();
[[nodiscard]] juce::Path rightArrow();
} // namespace icons
