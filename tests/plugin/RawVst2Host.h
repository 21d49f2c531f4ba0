#pragma once

#include <juce_core/juce_core.h>

#include <pluginterfaces/vst2.x/aeffect.h>

#include <functional>

/** One instance of the built VST2, driven as a host without the framework drives one: through the
    module's entry point and the effect's own calls alone, answering the plug-in's calls with its
    version and nothing else. Whatever the host says, it says only through `dispatch` and
    `process`, so a test can leave out what a careless host leaves out.

    The dispatcher is called on the thread that made the host; `process` on any one thread at a
    time, and the plug-in's calls are answered on the thread that makes them. Throws HostError.
*/
class RawVst2Host
{
public:
    static constexpr double sampleRate = 48000.0;

    /** Opens the instance and tells it the sample rate; nothing more. */
    RawVst2Host();
    ~RawVst2Host();

    VstIntPtr dispatch (int opcode, VstIntPtr value = 0, void* pointer = nullptr, float number = 0);

    /** Four inputs (the main pair, then the sidechain) and two outputs. */
    void process (float* const* inputs, float* const* outputs, int frames);

    /** Called when the plug-in asks for the time, as a host may do more than answer. */
    std::function<void()> whenAskedTheTime;

    [[nodiscard]] int getNumInputs() const noexcept { return effect->numInputs; }
    [[nodiscard]] int getNumOutputs() const noexcept { return effect->numOutputs; }

private:
    juce::DynamicLibrary module;
    AEffect* effect = nullptr;

    JUCE_DECLARE_NON_COPYABLE (RawVst2Host)
};
