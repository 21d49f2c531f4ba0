#pragma once

#include <juce_graphics/juce_graphics.h>

#include <pluginterfaces/vst2.x/aeffect.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

/** One instance of the built VST2, driven as a host without the framework drives one: through the
    module's entry point and the effect's own calls alone, answering the plug-in's calls with its
    version and nothing else, and writing down what the plug-in tells it of its parameters. Whatever
   the host says, it says only through `dispatch` and `process`, so a test can leave out what a
   careless host leaves out.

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

    /** The value of the parameter with this name, as the host reads it. Throws HostError when
        there is none. */
    [[nodiscard]] float readParameter (const juce::String& name) const;

    /** What the plug-in has told the host of its parameters since the last time this was asked,
        a line a call: "begin", "automate" and "end" with the parameter's name. Any thread. */
    [[nodiscard]] std::vector<std::string> takeHostCalls();

    /** The whole state, as a host saves it with its project, and its restore. */
    [[nodiscard]] juce::MemoryBlock getChunk();
    void setChunk (const juce::MemoryBlock&);

    /** Shows the editor in the X window with this number; the editor is gone with the host. */
    void openEditor (unsigned long parentWindow);
    void closeEditor();

    /** The editor's size as the plug-in tells the host, or an empty one without an editor. */
    [[nodiscard]] juce::Rectangle<int> getEditorBounds();

    struct Calls;

private:
    [[nodiscard]] juce::String getParameterName (int index) const;

    juce::DynamicLibrary module;
    AEffect* effect = nullptr;
    std::unique_ptr<Calls> calls;
    bool editorOpen = false;

    JUCE_DECLARE_NON_COPYABLE (RawVst2Host)
};
