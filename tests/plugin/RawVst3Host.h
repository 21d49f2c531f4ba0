#pragma once

#include <juce_core/juce_core.h>

#include <pluginterfaces/gui/iplugview.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstparameterchanges.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

/** One instance of the built VST3's processor, driven as a host without the framework drives
    one: through the module's factory and the component's own interfaces alone, with no host
    context and no lock of its own, and with a controller and an editor only when asked for.
    Whatever the host says, it says through these calls, so a test can make them from the threads
    and in the order that a careless host would.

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

    /** Makes the component's edit controller and connects the two, as a host does before it shows
        the parameters; the controller tells the host through a handler that writes down each call.
        The controller is left to read the component's state or not, as hosts differ there. */
    void openController();

    /** The controller's normalised value of the parameter with this title, as the host reads it.
        Throws HostError when there is none. */
    [[nodiscard]] double readParameter (const juce::String& title) const;

    /** The host's edit of the parameter with this title, through the controller alone. */
    void writeParameter (const juce::String& title, double normalised);

    /** What the controller has told the host since the last time this was asked, a line a call:
        "begin", "perform" and "end" with the parameter's title, and "restart" with the flags in
        hex. Any thread. */
    [[nodiscard]] std::vector<std::string> takeHostCalls();

    [[nodiscard]] juce::MemoryBlock getState() const;

    /** Restores the component, then tells the controller as most hosts do after a restore, unless
        `tellController` is false. The calls that the controller makes to the host within its own
        call are not written down. */
    void setState (const juce::MemoryBlock&, bool tellController = true);

    /** Shows the controller's editor in an X window, and gives it a run loop of the host's, as
        hosts on Linux do, which makes the host's thread the plug-in's message thread. */
    void openEditor (unsigned long parentWindow);
    void closeEditor();

    /** Runs what the editor asked the host's run loop to run: what is due of it. */
    void runLoopOnce();

    /** How often the editor has asked for a new size. Any thread. */
    [[nodiscard]] int getResizeRequests() const;

    struct Handler;

private:
    [[nodiscard]] Steinberg::Vst::ParamID findParameter (const juce::String& title) const;
    void connectComponentAndController (bool connect);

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
    Steinberg::Vst::IEditController* controller = nullptr;
    Steinberg::IPlugView* view = nullptr;
    std::unique_ptr<Handler> handler;
    Buses inputs, outputs;

    JUCE_DECLARE_NON_COPYABLE (RawVst3Host)
};
