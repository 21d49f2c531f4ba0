#pragma once

#include "presets/update/UpdateStatus.h"

/** Reads the update service's answer. The result is failed or done, never checking. */
[[nodiscard]] UpdateStatus parseReply (const juce::String& answer);

/** Compares the numbers between the dots, a missing one counting as 0; gives `a` when equal. */
[[nodiscard]] juce::String greaterVersion (const juce::String& a, const juce::String& b);
