#pragma once

#include <juce_core/juce_core.h>

class MidiMappingManager;
class VerdantineParameter;

/** The component name of a control that is bound to the parameter. */
[[nodiscard]] juce::String getControlName (const VerdantineParameter&);

/** What such a control appends to its tooltip about MIDI; nothing without a manager. */
[[nodiscard]] juce::String getTooltipSuffix (const VerdantineParameter&, const MidiMappingManager*);
