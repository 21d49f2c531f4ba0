// The processor state: the plug-in's identity and every parameter's plain value, as one object.
// The host's chunk, the presets and the A/B slots all carry it.

#include "processor/VerdantineAudioProcessor.h"
#include "processor/midi/MidiMappingManager.h"
#include "processor/state/StoredNumber.h"
#include "support/Json.h"
#include "support/StateKeys.h"

namespace
{
// The caller must pass a var that holds an object, since the pointer is not checked. The reference
// lasts only as long as that object.
const juce::NamedValueSet& membersOf (const juce::var& object)
{
    return object.getDynamicObject()->getProperties();
}

float getPlainValue (const juce::RangedAudioParameter& parameter)
{
    return parameter.convertFrom0to1 (std::clamp (parameter.getValue(), 0.0f, 1.0f));
}

// Plain values beyond the limits are clipped first: in a range from 0 to 10, 12 counts as 10 and
// gives 1.
float normalise (const juce::RangedAudioParameter& parameter, float plain)
{
    return parameter.convertTo0to1 (parameter.getNormalisableRange().getRange().clipValue (plain));
}

/** Flattening a state puts the group's identifier back in front. */
juce::String getKeyWithinGroup (const juce::String& identifier, const juce::String& groupId)
{
    // Case is ignored: in the group "osc", "OscLevel" becomes "Level". An identifier that does not
    // contain the group's is kept whole.
    return groupId.isEmpty() ? identifier.trimStart()
                             : identifier.fromLastOccurrenceOf (groupId, false, true).trimStart();
}
} // namespace

juce::var VerdantineAudioProcessor::getProcessorState()
{
    const juce::ScopedLock lock (stateLock);

    juce::var state;
    JsonState::createObject (state);
    JsonState::setProperty (state, keys::pluginId, product::pluginCode);
    JsonState::setProperty (state, keys::pluginVersion, product::version);

    // The members of the tree are copied to the top level, beside the identity, so the root group
    // gets no object of its own.
    const auto values = getParameterValues (getParameterTree());

    for (const auto& member : membersOf (values))
        JsonState::setProperty (state, member.name, member.value);

    // These parameters are written by their full identifier and without asking
    // `isExcludedFromState`.
    for (const auto* parameter : extraParameters)
        JsonState::setProperty (state, parameter->paramID, parameter->get());

    return state;
}

// Works by recursion: each subgroup becomes an object inside its parent's, under the subgroup's
// identifier. A group "eq" with "eqGain" at 3 gives "eq" with a member "Gain" of 3.
juce::var
VerdantineAudioProcessor::getParameterValues (const juce::AudioProcessorParameterGroup& group) const
{
    juce::var values;
    JsonState::createObject (values);

    // Only the group's own parameters; with `true` those of its subgroups would be written here as
    // well as in their own objects.
    for (const auto* each : group.getParameters (false))
        if (const auto* parameter = dynamic_cast<const juce::RangedAudioParameter*> (each))
            if (! isExcludedFromState (parameter->paramID))
                JsonState::setProperty (values,
                                        getKeyWithinGroup (parameter->paramID, group.getID()),
                                        getPlainValue (*parameter));

    for (const auto* subgroup : group.getSubgroups (false))
        JsonState::setProperty (values, subgroup->getID(), getParameterValues (*subgroup));

    return values;
}

// Gathers the names that the parser keeps when the host's chunk is read. A parameter is entered
// under its full identifier and under its key within the group, so both flat and nested states get
// through.
std::set<std::string, std::less<>> VerdantineAudioProcessor::getStateKeys() const
{
    std::set<std::string, std::less<>> known { keys::pluginId, keys::pluginVersion,
                                               keys::legacyPluginId };

    const auto addGroup = [&] (const juce::AudioProcessorParameterGroup& group)
    {
        known.insert (group.getID().toStdString());

        for (const auto* each : group.getParameters (false))
            if (const auto* parameter = dynamic_cast<const juce::RangedAudioParameter*> (each))
                known.insert (
                    { parameter->paramID.toStdString(),
                      getKeyWithinGroup (parameter->paramID, group.getID()).toStdString() });
    };

    addGroup (getParameterTree());

    // `true` gives the subgroups at every depth, so `addGroup` need not recurse. The root is not
    // among them and was added above.
    for (const auto* subgroup : getParameterTree().getSubgroups (true))
        addGroup (*subgroup);

    for (const auto* parameter : extraParameters)
        known.insert (parameter->paramID.toStdString());

    for (const auto& name : getOlderStateKeys())
        known.insert (name.toStdString());

    return known;
}

// Takes a state in three steps: parameters that it lacks go to their defaults, those that it has
// are applied, and then the rest of the processor is told. Both states are flattened first, so
// that nested and flat ones compare by the same names.
void VerdantineAudioProcessor::setProcessorState (juce::var state, bool keepSettings, bool legacy)
{
    const juce::ScopedLock lock (stateLock);

    const auto current = flattenState (getProcessorState());
    const auto incoming = flattenState (state);

    // The current state serves only as the list of names to expect. Members that are no parameter,
    // such as the version, find none and are skipped.
    for (const auto& member : membersOf (current))
        if (! incoming.hasProperty (member.name))
            if (auto* parameter = findRestorable (member.name.toString()))
                resetParameterIfMissing (*parameter, keepSettings);

    applyState (membersOf (incoming), keepSettings, legacy);

    stateRestored();
    requestUndoHistoryClear();
    announceNewValuesToHost();
    triggerAsyncUpdate();
}

// Works in two passes: the first sorts the members and handles those that are no parameter, the
// second sets the parameters. No parameter changes until the whole state has been gone through.
void VerdantineAudioProcessor::applyState (const juce::NamedValueSet& incoming,
                                           bool keepSettings,
                                           bool legacy)
{
    std::vector<std::pair<VerdantineParameter*, float>> values;

    for (const auto& member : incoming)
    {
        const auto& name = member.name.toString();
        const auto number = readStoredNumber<float> (member.value);

        if (! mayRestore (name, keepSettings))
            continue;

        if (auto* parameter = findRestorable (name))
            values.emplace_back (parameter, number);
        else if (legacy)
            handleLegacyProperty (name, number);
        else
            handleStateProperty (name, number);
    }

    for (const auto& [parameter, number] : values)
    {
        // Older states hold normalised values, newer ones plain values. With a linear legacy range
        // from 0 to 200, a stored 0.25 means 50, which is then normalised again in the current
        // range.
        const auto plain =
            legacy ? parameter->getLegacyRange().convertFrom0to1 (std::clamp (number, 0.0f, 1.0f))
                   : number;
        setParameterFromState (*parameter, plain);
    }
}

// Says no in two cases: a setting while settings are to be kept, and a parameter of the host's
// state alone while something else is being restored. Resets of missing parameters ask here too,
// so a protected one is not reset either.
bool VerdantineAudioProcessor::mayRestore (const juce::String& identifier, bool keepSettings) const
{
    if (keepSettings && isSettingParameter (identifier))
        return false;

    return restoringHostState || ! isHostStateOnly (identifier);
}

// The extra parameters are searched first, so they win over one of the same identifier in the
// processor's list. Callers must be ready for null.
VerdantineParameter* VerdantineAudioProcessor::findRestorable (const juce::String& identifier) const
{
    for (auto* parameter : extraParameters)
        if (parameter->paramID == identifier)
            return parameter;

    return findParameterById (getParameters(), identifier);
}

void VerdantineAudioProcessor::setParameterFromState (juce::RangedAudioParameter& parameter,
                                                      float plain)
{
    const auto normalised = normalise (parameter, plain);

    if (auto* ours = dynamic_cast<VerdantineParameter*> (&parameter))
    {
        ours->setValueWithGesture (normalised);
        return;
    }

    // JUCE expects each begin to be matched by an end, with the change between them.
    parameter.beginChangeGesture();
    parameter.setValueNotifyingHost (normalised);
    parameter.endChangeGesture();
}

void VerdantineAudioProcessor::resetParameterIfMissing (VerdantineParameter& parameter,
                                                        bool keepSettings)
{
    // `getDefaultValue` is normalised already, so it needs no conversion.
    if (mayRestore (parameter.paramID, keepSettings))
        parameter.setValueWithGesture (parameter.getDefaultValue());
}

// `getStateKeys` adds these names to those the parser keeps; without that, `handleLegacyProperty`
// would not see them in a host's chunk.
juce::StringArray VerdantineAudioProcessor::getOlderStateKeys() const
{
    return { SettingsParameters::olderOpenGLIdentifier };
}

// Returns whether the name was recognised. The value is taken as plain and clipped to the current
// range, not read through a legacy one.
bool VerdantineAudioProcessor::handleLegacyProperty (const juce::String& name, float value)
{
    if (name != SettingsParameters::olderOpenGLIdentifier)
        return false;

    settings.useOpenGL->setValue (normalise (*settings.useOpenGL, value));
    return true;
}

// Without a manager the result is a void var, which `setMidiMappings` ignores when it comes back.
juce::var VerdantineAudioProcessor::getMidiMappings()
{
    return midiMappingManager != nullptr ? writeMidiMappings (midiMappingManager->getMappings())
                                         : juce::var();
}

void VerdantineAudioProcessor::setMidiMappings (const juce::var& mappings, bool fromPreset)
{
    const juce::ScopedLock lock (stateLock);

    // A missing member or any other value that is not an object leaves the mappings alone.
    // `membersOf` relies on this check.
    if (midiMappingManager != nullptr && shouldRestoreMidiMappings (fromPreset)
        && mappings.getDynamicObject() != nullptr)
        midiMappingManager->replaceMappings (readMidiMappings (membersOf (mappings)));
}
