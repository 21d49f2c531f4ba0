/*
 * Stands in for the plugin's processor where code needs a PresetOwner. Its state is a JSON object
 * with the values of `level` and `scale`, and a restore is first recorded and then applied to
 * them. Tests can read the public fields to see what was restored, with which flags and in what
 * order.
 */
#pragma once

#include "presets/PresetOwner.h"
#include "support/Json.h"
#include "support/SettingsFile.h"

/** A processor with one parameter of the sound and one setting, which records its restores. */
class FakePresetOwner final : public juce::AudioProcessor, public PresetOwner
{
public:
    struct Restore
    {
        juce::var state;
        bool keepSettings, legacy;
    };

    FakePresetOwner()
    {
        addParameter (level);
        addParameter (scale);
    }

    juce::var getProcessorState() override
    {
        juce::var state;
        JsonState::createObject (state);

        if (hasIdentity)
            JsonState::setProperty (state, "plugin_id", "pl7x");

        JsonState::setProperty (state, level->paramID, level->get());
        JsonState::setProperty (state, scale->paramID, scale->get());
        return state;
    }

    void setProcessorState (juce::var state, bool keepSettings, bool legacy) override
    {
        // Recorded as it came, before anything is applied. `legacy` has no other effect here. A
        // state without a level sets it to 0, as an empty var converts to that.
        restores.push_back ({ state, keepSettings, legacy });
        *level = state[level->paramID.toRawUTF8()];

        // With `keepSettings` the scale stays as it is, whatever the state says; otherwise a state
        // without one brings back the default of 1.
        if (! keepSettings)
            *scale = state.getProperty (scale->paramID, 1.0f);
    }

    juce::var getMidiMappings() override { return {}; }
    // Recorded but not kept as the current mappings: getMidiMappings stays empty.
    void setMidiMappings (const juce::var& value, bool) override { mappings.push_back (value); }
    // Must match the ID given to `scale` below, the one parameter here that counts as a setting.
    bool isSettingParameter (const juce::String& id) const override { return id == "uiscale"; }
    // None of the methods here take this lock themselves.
    juce::CriticalSection& getStateLock() override { return stateLock; }
    juce::PropertySet& getInstanceProperties() override { return properties; }
    SettingsFile& getSettingsFile() override { return settings; }
    juce::AudioProcessor& getAudioProcessor() override { return *this; }

    // Owned by the base class.
    juce::AudioParameterFloat* level =
        new juce::AudioParameterFloat ({ "attacklevel", 1 }, "Level", { -128.0f, 128.0f }, 0.0f);
    juce::AudioParameterFloat* scale =
        new juce::AudioParameterFloat ({ "uiscale", 1 }, "Scale", { 0.0f, 4.0f }, 1.0f);

    // Set to false to get states without a "plugin_id".
    bool hasIdentity = true;
    std::vector<Restore> restores;
    std::vector<juce::var> mappings;

private:
    const juce::String getName() const override { return "Fake"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    using AudioProcessor::processBlock;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool hasEditor() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    // The binary state is left empty; states pass through getProcessorState and setProcessorState.
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}

    juce::CriticalSection stateLock;
    juce::PropertySet properties;
    SettingsFile settings { juce::File() };
};
