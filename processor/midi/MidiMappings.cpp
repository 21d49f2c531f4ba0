/*
 * Converts the mapping table to and from an object whose member names are controller numbers and
 * whose values are arrays of parameter identifiers.
 */
#include "processor/midi/MidiMappings.h"

juce::var writeMidiMappings (const MidiMappings& mappings)
{
    std::map<int, juce::Array<juce::var>> byNumber;

    for (const auto& [number, identifier] : mappings)
        byNumber[number].add (identifier);

    auto stored = std::make_unique<juce::DynamicObject>();

    for (const auto& [number, identifiers] : byNumber)
        stored->setProperty (juce::String (number), identifiers);

    // The returned `var` takes over the object and keeps it alive by reference count.
    return stored.release();
}

MidiMappings readMidiMappings (const juce::NamedValueSet& stored)
{
    MidiMappings mappings;

    for (const auto& member : stored)
        if (const auto* identifiers = member.value.getArray())
            for (const auto& identifier : *identifiers)
                mappings.emplace (member.name.toString().getIntValue(), identifier.toString());

    return mappings;
}
