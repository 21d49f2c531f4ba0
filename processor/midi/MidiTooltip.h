#pragma once

#include <juce_core/juce_core.h>

/** What a control appends to its tooltip: " [CC# 74]" when mapped, then "*" when held. */
[[nodiscard]] juce::String formatMidiTooltipSuffix (int controllerNumber, bool held);
