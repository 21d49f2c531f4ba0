#pragma once

#include <juce_core/juce_core.h>

#include <map>

/** Controller numbers to parameter identifiers; those of one number keep the order of adding. */
using MidiMappings = std::multimap<int, juce::String>;

/** The form that states and presets store: { "74": ["mix", "separation"] }. */
[[nodiscard]] juce::var writeMidiMappings (const MidiMappings& mappings);

/** Members that hold no array are passed over. */
[[nodiscard]] MidiMappings readMidiMappings (const juce::NamedValueSet& stored);
