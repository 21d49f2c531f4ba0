#pragma once

#include <juce_core/juce_core.h>

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstparameterchanges.h>

#include <array>

/** One instance of the built VST3's processor, driven as a host without the framework drives
    one: through the module's factory and the component's own interfaces alone, with no host
    context, no controller and no lock of its own. Whatever the host says, it says through these
    calls, so a test can make them from the threads and in the order that a careless host would.

    The calls other than `process` are made on the thread that made the host; `process` on any one
    thread at a time, and it neither allocates nor locks. Throws HostError.
*/
class RawVst3Host
{
public:
    static constexpr int maximumBuses = 4;

    /** The most input buses that `process` gives beyond the processor's own. */
    static constexpr int maximumExtraBuses = 12;

    /** Creates and initialises the processor, with every audio bus on; nothing more. */
    RawVst3Host();
    ~RawVst3Host();

    Steinberg::tresult setupProcessing (double sampleRate, int maximumBlockLength);
    Steinberg::tresult setActive (bool active);
    Steinberg::tresult setProcessing (bool processing);
    Steinberg::tresult activateBus (Steinberg::Vst::BusDirection, int bus, bool active);

    /** The host's channels in the order of its buses: inputs first the main pair, then the
        sidechain. `extraInputBuses` more input buses follow, each with the sidechain's channels, as
        a host may give buses that the processor doesn't have. */
    Steinberg::tresult
    process (float* const* inputs, float* const* outputs, int frames, int extraInputBuses = 0);

    /** What each later process call gives as the host's parameter changes; lives as long. */
    void setParameterChanges (Steinberg::Vst::IParameterChanges* changes) noexcept
    {
        parameterChanges = changes;
    }

    [[nodiscard]] int getNumInputs() const noexcept { return inputs.channels; }
    [[nodiscard]] int getNumOutputs() const noexcept { return outputs.channels; }

private:
    /** One direction's buses, as the processor reported them. */
    struct Buses
    {
        int count = 0, channels = 0;
        std::array<int, maximumBuses> channelsOf {};

        /** `buses` pointing into `channelList`, which holds this direction's channels in order. */
        void lay (Steinberg::Vst::AudioBusBuffers* buses, float* const* channelList) const;
    };

    Buses findBuses (Steinberg::Vst::BusDirection);

    juce::DynamicLibrary module;
    Steinberg::IPluginFactory* factory = nullptr;
    Steinberg::Vst::IComponent* component = nullptr;
    Steinberg::Vst::IAudioProcessor* processor = nullptr;
    Steinberg::Vst::IParameterChanges* parameterChanges = nullptr;
    Buses inputs, outputs;

    JUCE_DECLARE_NON_COPYABLE (RawVst3Host)
};
