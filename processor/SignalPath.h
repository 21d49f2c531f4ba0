#pragma once

#include "dsp/meters/AudioMeter.h"
#include "processor/adapters/PellucidorParamStorage.h"

/** Everything that makes the sound: the effect parameters, the nodes and the graph that joins them.

    It needs no processor and no host. `prepare`, `releaseResources` and `process` must not
    overlap; what the getters return lives as long as the path and may be read on any thread.
*/
class SignalPath
{
public:
    explicit SignalPath (VerdantineParameterBool& masterSwitch);
    ~SignalPath();

    /** Hands the effect parameters over. They must outlast the last call of `process`. */
    void addParameters (vtn::ParameterList&);

    /** Starts afresh when the rate or the channel count is new, and after a release. May throw. */
    void prepare (double sampleRate, int numMainChannels);
    void releaseResources();

    /** By how much the output is delayed, since the last preparation. */
    [[nodiscard]] int getLatencySamples() const noexcept { return latencySamples; }

    /** Processes `main` in place. Either bus may be mono or stereo, and the sidechain may have no
        channels. Flushes denormals; never allocates or waits.

        A block that follows one with the master switch off resets the meters and the mixes.
    */
    void process (juce::AudioBuffer<float>& main,
                  const juce::AudioBuffer<float>& sidechain,
                  const juce::AudioPlayHead::PositionInfo* position = nullptr,
                  bool isRenderingOffline = false);

    [[nodiscard]] const PellucidorParamStorage& getStorage() const noexcept { return *storage; }

    [[nodiscard]] const vtn::AudioMeter& getInputPeakMeter() const noexcept;
    [[nodiscard]] const vtn::AudioMeter& getInputRmsMeter() const noexcept;
    [[nodiscard]] const vtn::AudioMeter& getOutputPeakMeter() const noexcept;
    [[nodiscard]] const vtn::AudioMeter& getOutputRmsMeter() const noexcept;

    /** The gain that the transient separator applied to a channel (0 is left). */
    [[nodiscard]] const DisplayChannelDB* getSeparatorHistory (int channel) const noexcept;

    /** The page of the wet/dry mix. Message thread. */
    [[nodiscard]] vtn::ParameterPage createMixPage (VerdantineContext&);

private:
    struct Nodes;

    std::shared_ptr<PellucidorParamStorage> storage;
    std::unique_ptr<Nodes> nodes;
    int preparedRate = 0, preparedChannels = 0, latencySamples = 0;
    bool wasActive = false;
};
