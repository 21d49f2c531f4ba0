#pragma once

#include <juce_core/juce_core.h>

/** Text of this many characters, each from a script picked at random: ASCII with its quotes and
    markup, control characters, scripts written left to right and right to left, CJK, emoji, and
    anything beyond the first plane. Every character but the zero, which no text holds, and the
    halves of UTF-16 pairs, which are none. */
[[nodiscard]] juce::String makeRandomText (juce::Random&, int length);
