#pragma once

#include "processor/VerdantineAudioProcessor.h"

/** A product that uses what Pellucidor leaves dormant: no master switch, but MIDI mapping, a
    parameter group, a parameter outside the tree and every hook of the base.
*/
class OtherProduct final : public VerdantineAudioProcessor
{
public:
    explicit OtherProduct (const Environment& environmentToUse)
        : VerdantineAudioProcessor ("Other", {}, false, environmentToUse)
    {
        ParameterList parameters;
        collectParameters (parameters);

        for (const auto* identifier : { "a", "b", "hostonly", "unsaved", "steady" })
            parameters.push_back (makeParameter (identifier));

        for (auto& parameter : parameters)
            addParameter (parameter.release());

        addParameterGroup (std::make_unique<juce::AudioProcessorParameterGroup> (
            "lfo", "LFO", "|", makeParameter ("lforate")));
        addExtraParameter (*extra);
        enableMidiMapping();
    }

    const juce::String getName() const override { return "Other"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    using AudioProcessor::processBlock;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    bool hasEditor() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }

    const std::unique_ptr<VerdantineParameterFloat> extra = makeParameter ("extra");
    int schn = 0;
    int restores = 0;

private:
    /** From 0 to 100, and 50 by default. */
    static std::unique_ptr<VerdantineParameterFloat> makeParameter (const juce::String& identifier)
    {
        return std::make_unique<VerdantineParameterFloat> (juce::ParameterID { identifier, 1 },
                                                           identifier, 0.0f, 100.0f, 50.0f, "");
    }

    bool hasSchnValue() const override { return true; }
    int getSchnValue() const override { return schn; }
    void applySchnValue (int value) override { schn = value; }
    bool shouldRestoreMidiMappings (bool fromPreset) const override { return ! fromPreset; }
    bool isHostStateOnly (const juce::String& id) const override { return id == "hostonly"; }
    bool isExcludedFromState (const juce::String& id) const override { return id == "unsaved"; }
    bool isExcludedFromRandomise (const juce::String& id) const override { return id == "steady"; }
    void stateRestored() override { ++restores; }
};
