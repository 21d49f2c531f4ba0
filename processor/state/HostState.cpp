// The chunk that a host stores in its project: the processor state and what goes with it, as JSON.

#include "presets/library/VerdantinePresetManager.h"
#include "processor/VerdantineAudioProcessor.h"
#include "processor/state/StoredNumber.h"
#include "support/Json.h"
#include "support/PropertyValues.h"
#include "support/StateKeys.h"
#include "support/XmlReader.h"

namespace
{
constexpr size_t minimumChunkSize = 1000;

constexpr auto schnKey = "schn";
constexpr auto propertiesKey = "prop";
constexpr auto hostChangedKey = "dawm";
constexpr auto propertiesElement = "properties";

using Parameters = juce::Array<juce::AudioProcessorParameter*>;

// Collects the identifiers of the flagged float parameters; other kinds fail the cast and are
// passed over. With none flagged the result is an empty array, which is still stored.
juce::var listHostChanged (const Parameters& parameters)
{
    juce::Array<juce::var> identifiers;

    for (const auto* each : parameters)
        if (const auto* parameter = dynamic_cast<const VerdantineParameterFloat*> (each))
            if (parameter->isListedAsHostChanged())
                identifiers.add (parameter->paramID);

    return identifiers;
}

/** The members of the MIDI mappings are controller numbers. */
bool isControllerNumber (std::string_view key)
{
    // One to three digits pass, so "64" does and "1000" does not. The value itself is not checked:
    // "999" passes too.
    return ! key.empty() && key.size() <= 3
           && std::ranges::all_of (key, [] (char each) { return each >= '0' && each <= '9'; });
}

// Sets the flag on every float parameter, listed or not, so that marks from an earlier restore are
// cleared. A value that is not an array counts as an empty list.
void markHostChanged (const Parameters& parameters, const juce::var& list)
{
    juce::StringArray identifiers;

    if (const auto* elements = list.getArray())
        for (const auto& element : *elements)
            identifiers.add (element.toString());

    for (auto* each : parameters)
        if (auto* parameter = dynamic_cast<VerdantineParameterFloat*> (each))
            parameter->setChangedByHost (identifiers.contains (parameter->paramID));
}
} // namespace

void VerdantineAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    // Held for the whole chunk, so that a restore on another thread cannot fall between its parts.
    // `getProcessorState` takes the same lock again, which JUCE's critical section allows within
    // one thread.
    const juce::ScopedLock lock (stateLock);

    juce::var chunk;
    JsonState::createObject (chunk);
    JsonState::setProperty (chunk, keys::processorState, getProcessorState());
    JsonState::setProperty (chunk, keys::midiMappings, getMidiMappings());

    // Without a current preset its name may still be known, and is then stored alone. With
    // neither, the member is left out and a restore keeps the name it finds.
    if (const auto preset = presetManager->getCurrentPreset())
        JsonState::setProperty (chunk, keys::presetName, preset->getName());
    else if (presetManager->hasCurrentPresetName())
        JsonState::setProperty (chunk, keys::presetName, presetManager->getCurrentPresetName());

    if (hasSchnValue())
        JsonState::setProperty (chunk, schnKey, getSchnValue());

    // The properties travel as XML text inside a JSON string.
    JsonState::setProperty (chunk, propertiesKey,
                            storeProperties (instanceProperties, propertiesElement)->toString());
    JsonState::setProperty (chunk, hostChangedKey, listHostChanged (getParameters()));
    JsonState::writeToMemoryBlock (chunk, destination, minimumChunkSize);
}

void VerdantineAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // A negative size would turn into a huge one in the cast to `size_t` below.
    if (data == nullptr || sizeInBytes <= 0)
        return;

    const juce::ScopedLock lock (stateLock);

    // A host may hand back a chunk with any number of members; those unknown are never parsed.
    auto known = getStateKeys();
    // Each member that `getStateInformation` writes must be named here; one left out would be
    // dropped in parsing and never restored.
    known.insert ({ keys::processorState, keys::midiMappings, keys::presetName, schnKey,
                    propertiesKey, hostChangedKey });
    const auto chunk =
        JsonDocument::parse ({ data, static_cast<size_t> (sizeInBytes) }, [&] (std::string_view key)
                             { return known.contains (key) || isControllerNumber (key); });
    // Older chunks keep their parameters at the root instead of under a member of their own.
    const auto legacy = ! chunk.hasProperty (keys::processorState);

    // Such a chunk must name this plug-in, or it is ignored before anything has changed.
    if (legacy && chunk.getProperty (keys::legacyPluginId).toString() != product::pluginCode)
        return;

    {
        // While this is set, `mayRestore` also admits the parameters that only the host's state
        // may restore. It goes back to its former value at the end of the block, before the
        // presets are dealt with.
        const juce::ScopedValueSetter restoring (restoringHostState, true);
        setProcessorState (legacy ? chunk.getRoot() : chunk.getProperty (keys::processorState),
                           false, legacy);
    }

    presetManager->requestRefreshPreset();
    setMidiMappings (chunk.getProperty (keys::midiMappings), false);

    if (chunk.hasProperty (keys::presetName))
        presetManager->setCurrentPresetName (chunk.getProperty (keys::presetName).toString());

    if (chunk.hasProperty (schnKey))
        applySchnValue (readStoredNumber<int> (chunk.getProperty (schnKey)));

    if (const auto properties = parseXml (chunk.getProperty (propertiesKey).toString()))
    {
        // The filter is restored from these properties, so they have to be filled in first.
        restoreProperties (instanceProperties, *properties);
        presetManager->restoreFilterFromProperties();
    }

    // Runs even when the chunk has no such list, which clears all the marks.
    markHostChanged (getParameters(), chunk.getProperty (hostChangedKey));
    presetManager->requestResetSlots();
}
