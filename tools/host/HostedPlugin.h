#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** One instance of a built plug-in file, VST3 or VST2, loaded as any host would load it.
    Message thread, except for process(). Failures throw HostError. */
class HostedPlugin
{
public:
    struct Setup
    {
        double sampleRate = 48000.0;
        int blockSize = 512;
        int mainChannels = 2;
        int sidechainChannels = 2;
    };

    explicit HostedPlugin (const juce::File& file);
    ~HostedPlugin();

    [[nodiscard]] juce::AudioPluginInstance& getInstance() const noexcept { return *instance; }

    /** A VST2 has one layout only, stereo with a stereo sidechain. */
    void prepare (const Setup& newSetup);
    [[nodiscard]] const Setup& getSetup() const noexcept { return setup; }

    /** One block in place: the main channels, then the sidechain's. Audio thread. */
    void process (juce::AudioBuffer<float>& block, bool bypassed = false);

    /** The bytes that the plug-in itself saves and restores, without the host's wrapping. After a
        VST3's own bytes and a zero comes a trailer of the framework's. */
    [[nodiscard]] juce::MemoryBlock getChunk() const;
    void setChunk (const juce::MemoryBlock& chunk);

    /** The identifiers in parameter order. Neither format tells a host these; the state does. */
    [[nodiscard]] juce::StringArray getParameterIdentifiers() const;
    [[nodiscard]] juce::AudioProcessorParameter&
    getParameter (const juce::String& identifier) const;

    /** In the parameter's own unit, as the plug-in would save it now. */
    [[nodiscard]] double getPlainValue (const juce::String& identifier) const;

    /** Takes a number in the parameter's unit, "on" or "off", or the name of a choice. Goes through
        the state, since only there do both formats speak in units. */
    void setParameter (const juce::String& identifier, const juce::String& text);

    /** Writes the number into the state as it is; the plug-in brings it within its range. */
    void setPlainValue (const juce::String& identifier, double plain);

private:
    [[nodiscard]] juce::var getSavedState() const;
    [[nodiscard]] bool isVst3() const;

    std::unique_ptr<juce::AudioPluginInstance> instance;
    Setup setup;
    juce::MidiBuffer midi;

    JUCE_DECLARE_NON_COPYABLE (HostedPlugin)
};
