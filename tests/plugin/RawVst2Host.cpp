#include "tests/plugin/RawVst2Host.h"

#include "tools/host/BuiltFiles.h"
#include "tools/host/HostError.h"

namespace
{
VstIntPtr answerThePlugIn (AEffect* effect, int opcode, int, VstIntPtr, void*, float)
{
    if (opcode == audioMasterGetTime && effect != nullptr && effect->user != nullptr)
        if (auto& answer = static_cast<RawVst2Host*> (effect->user)->whenAskedTheTime)
            answer();

    constexpr VstIntPtr interfaceVersion = 2400;
    return opcode == audioMasterVersion ? interfaceVersion : 0;
}
} // namespace

RawVst2Host::RawVst2Host()
{
    const auto file = builtFiles::getVst2();

    if (! module.open (file.getFullPathName()))
        throw HostError ("Cannot open " + file.getFullPathName());

    using EntryPoint = AEffect* (*) (audioMasterCallback);
    const auto entryPoint = reinterpret_cast<EntryPoint> (module.getFunction ("VSTPluginMain"));

    if (entryPoint == nullptr || (effect = entryPoint (answerThePlugIn)) == nullptr)
        throw HostError (file.getFullPathName() + " gives no effect");

    effect->user = this;

    dispatch (effOpen);
    effect->dispatcher (effect, effSetSampleRate, 0, 0, nullptr, static_cast<float> (sampleRate));
}

RawVst2Host::~RawVst2Host()
{
    dispatch (effClose);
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
