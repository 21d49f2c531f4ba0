#pragma once

#include "processor/BypassDelay.h"
#include "processor/VerdantineAudioProcessor.h"

#include <optional>

class SignalPath;

/** The plug-in as a host sees it: its buses, its 31 parameters and its audio.

    The two processing calls never allocate and take no lock.
*/
class PellucidorProcessor : public VerdantineAudioProcessor
{
public:
    /** Ends by applying the user's default preset, if there is one. */
    explicit PellucidorProcessor (
        const Environment& environmentToUse = Environment::ofThisMachine());
    ~PellucidorProcessor() override;

    /** The effect parameters, the meters and the level histories. */
    [[nodiscard]] SignalPath& getSignalPath() noexcept { return *signalPath; }

    const juce::String getName() const override;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    bool hasEditor() const override { return true; }

    /** Defined in plugin/, the one layer that knows both the processor and the window. */
    juce::AudioProcessorEditor* createEditor() override;

    /** Mono with a mono sidechain, or stereo with a mono or a stereo one. */
    bool isBusesLayoutSupported (const BusesLayout& layout) const override;

    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;

    using AudioProcessor::processBlock;
    using AudioProcessor::processBlockBypassed;

    void setProcessorState (juce::var state, bool keepSettings, bool legacy) override;

private:
    bool handleStateProperty (const juce::String& name, float value) override;
    [[nodiscard]] juce::StringArray getOlderStateKeys() const override;
    void stateRestored() override;
    void writePendingValuesToHistory() override;
    [[nodiscard]] juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    const std::unique_ptr<SignalPath> signalPath;
    BypassDelay bypassDelay;
    juce::AudioProcessorValueTreeState parameterTree;

    /** The "scselect" of the state being restored. Guarded by the state lock. */
    std::optional<float> sidechainSelect;

    JUCE_DECLARE_NON_COPYABLE (PellucidorProcessor)
};
