/*
 * Loads the built VST2, takes an effect from its entry point and drives it through the effect's
 * own function pointers. Calls in the other direction arrive at answerThePlugIn, a plain function,
 * which finds the host in two ways: through the effect's user pointer for the time, and through a
 * table from effect to Calls for parameter edits. That table and all recorded lines share one
 * mutex, as plug-ins may call from several threads and several hosts may live at once.
 */
#include "tests/plugin/RawVst2Host.h"

#include "tools/host/BuiltFiles.h"
#include "tools/host/HostError.h"

#include <array>

#include <map>
#include <utility>

/** The calls that the plug-in made to the host, of every instance. The entry point calls before
    it has given the host its effect, so those are told to the host being made on that thread. */
struct RawVst2Host::Calls
{
    struct Line
    {
        const AEffect* effect;
        // The index is kept, not the name, because asking for a name calls the plug-in, which add
        // must not do under the lock.
        int index;
        std::string call;
    };

    static std::mutex& getMutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    static std::map<const AEffect*, Calls*>& getOwners()
    {
        static std::map<const AEffect*, Calls*> owners;
        return owners;
    }

    static void add (const AEffect* effect, int index, const char* call)
    {
        const std::scoped_lock lock (getMutex());
        // An effect that is not in the table, null among them, has its call dropped.
        const auto owner = getOwners().find (effect);

        if (owner != getOwners().end())
            owner->second->lines.push_back ({ effect, index, call });
    }

    std::vector<Line> lines;
};

namespace
{
VstIntPtr answerThePlugIn (AEffect* effect, int opcode, int index, VstIntPtr, void*, float)
{
    // The user pointer is null until the constructor sets it, so a question asked from within the
    // entry point skips the callback.
    if (opcode == audioMasterGetTime && effect != nullptr && effect->user != nullptr)
        if (auto& answer = static_cast<RawVst2Host*> (effect->user)->whenAskedTheTime)
            answer();

    constexpr VstIntPtr interfaceVersion = 2400;

    switch (opcode)
    {
        case audioMasterVersion: return interfaceVersion;
        case audioMasterBeginEdit: RawVst2Host::Calls::add (effect, index, "begin"); return 1;
        case audioMasterAutomate: RawVst2Host::Calls::add (effect, index, "automate"); return 1;
        case audioMasterEndEdit: RawVst2Host::Calls::add (effect, index, "end"); return 1;
        default: return 0;
    }
}
} // namespace

RawVst2Host::RawVst2Host() : calls (std::make_unique<Calls>())
{
    const auto file = builtFiles::getVst2();

    if (! module.open (file.getFullPathName()))
        throw HostError ("Cannot open " + file.getFullPathName());

    using EntryPoint = AEffect* (*) (audioMasterCallback);
    const auto entryPoint = reinterpret_cast<EntryPoint> (module.getFunction ("VSTPluginMain"));

    // The effect is assigned inside the condition, so the entry point is called only if it was
    // found.
    if (entryPoint == nullptr || (effect = entryPoint (answerThePlugIn)) == nullptr)
        throw HostError (file.getFullPathName() + " gives no effect");

    // Both the user pointer and the table entry come before effOpen, so that what the plug-in
    // calls while it opens already finds this host.
    effect->user = this;

    {
        const std::scoped_lock lock (Calls::getMutex());
        Calls::getOwners()[effect] = calls.get();
    }

    dispatch (effOpen);
    effect->dispatcher (effect, effSetSampleRate, 0, 0, nullptr, static_cast<float> (sampleRate));
}

RawVst2Host::~RawVst2Host()
{
    // The editor goes before the effect that owns it. The table entry stays until effClose has
    // returned, so that edits told during closing still have an owner.
    closeEditor();
    dispatch (effClose);

    const std::scoped_lock lock (Calls::getMutex());
    Calls::getOwners().erase (effect);
}

VstIntPtr RawVst2Host::dispatch (int opcode, VstIntPtr value, void* pointer, float number)
{
    return effect->dispatcher (effect, opcode, 0, value, pointer, number);
}

void RawVst2Host::process (float* const* inputs, float* const* outputs, int frames)
{
    // The interface's pointers are not to const, though no plug-in may change the host's lists.
    effect->processReplacing (effect, const_cast<float**> (inputs), const_cast<float**> (outputs),
                              frames);
}

juce::String RawVst2Host::getParameterName (int index) const
{
    // The interface allows 8 characters; the framework writes up to 32, as hosts expect.
    std::array<char, 256> name {};
    effect->dispatcher (effect, effGetParamName, index, 0, name.data(), 0.0f);
    return juce::String::fromUTF8 (name.data());
}

float RawVst2Host::readParameter (const juce::String& name) const
{
    // The first match wins when two parameters share a name. Each step asks the plug-in for a
    // name, so the cost grows with the number of parameters.
    for (int index = 0; index < effect->numParams; ++index)
        if (getParameterName (index) == name)
            return effect->getParameter (effect, index);

    throw HostError ("The VST2 has no parameter " + name);
}

std::vector<std::string> RawVst2Host::takeHostCalls()
{
    std::vector<Calls::Line> lines;

    {
        // Only the swap is done under the lock. The names are asked for afterwards, because the
        // plug-in could call the host back from there, and add would then wait for a mutex that
        // this thread already holds.
        const std::scoped_lock lock (Calls::getMutex());
        lines = std::exchange (calls->lines, {});
    }

    std::vector<std::string> result;

    for (const auto& line : lines)
        result.push_back (line.call + " " + getParameterName (line.index).toStdString());

    return result;
}

juce::MemoryBlock RawVst2Host::getChunk()
{
    // The plug-in points this at memory of its own; the returned block copies it, so it stays good
    // after later calls.
    void* data = nullptr;
    const auto size = effect->dispatcher (effect, effGetChunk, 0, 0, &data, 0.0f);

    if (data == nullptr || size <= 0)
        throw HostError ("The VST2 gives no chunk");

    return { data, static_cast<size_t> (size) };
}

void RawVst2Host::setChunk (const juce::MemoryBlock& chunk)
{
    // The interface's pointer is not to const, though no plug-in may change the host's chunk.
    effect->dispatcher (effect, effSetChunk, 0, static_cast<VstIntPtr> (chunk.getSize()),
                        const_cast<void*> (chunk.getData()), 0.0f);
}

void RawVst2Host::openEditor (unsigned long parentWindow)
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the interface passes the window's number so
    if (effect->dispatcher (effect, effEditOpen, 0, 0, reinterpret_cast<void*> (parentWindow), 0.0f)
        == 0)
        throw HostError ("The VST2's editor cannot be shown");

    editorOpen = true;
}

void RawVst2Host::closeEditor()
{
    // The flag is cleared as it is read, so a second call, or the destructor after a test has
    // closed the editor, sends nothing.
    if (std::exchange (editorOpen, false))
        dispatch (effEditClose);
}

juce::Rectangle<int> RawVst2Host::getEditorBounds()
{
    // The rectangle belongs to the plug-in and is only read. Edges of left 0, top 0, right 600 and
    // bottom 400 give a size of 600 by 400.
    ERect* rectangle = nullptr;
    effect->dispatcher (effect, effEditGetRect, 0, 0, &rectangle, 0.0f);

    if (rectangle == nullptr)
        return {};

    return { rectangle->left, rectangle->top, rectangle->right - rectangle->left,
             rectangle->bottom - rectangle->top };
}
