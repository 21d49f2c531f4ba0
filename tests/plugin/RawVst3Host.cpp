#include "tests/plugin/RawVst3Host.h"

#include "tools/host/BuiltFiles.h"
#include "tools/host/HostError.h"

#include <pluginterfaces/base/ipluginbase.h>

#include <algorithm>
#include <cstring>

namespace
{
using Steinberg::kResultOk;
using Steinberg::kResultTrue;
namespace Vst = Steinberg::Vst;

/** What the module asks to be called with first and last, where it asks for any. */
#if JUCE_WINDOWS
constexpr auto moduleEntry = "InitDll", moduleExit = "ExitDll";
#else
constexpr auto moduleEntry = "ModuleEntry", moduleExit = "ModuleExit";
#endif

bool succeeded (Steinberg::tresult result)
{
    return result == kResultOk || result == kResultTrue;
}
} // namespace

RawVst3Host::RawVst3Host()
{
    const auto file = builtFiles::getVst3Module();

    if (! module.open (file.getFullPathName()))
        throw HostError ("Cannot open " + file.getFullPathName());

#if JUCE_WINDOWS
    const auto entered = reinterpret_cast<bool (*)()> (module.getFunction (moduleEntry));
    const auto enteredModule = entered != nullptr && entered();
#else
    const auto entered = reinterpret_cast<bool (*) (void*)> (module.getFunction (moduleEntry));
    const auto enteredModule = entered != nullptr && entered (module.getNativeHandle());
#endif

    using GetFactory = Steinberg::IPluginFactory* (*) ();
    const auto getFactory = reinterpret_cast<GetFactory> (module.getFunction ("GetPluginFactory"));

    if (! enteredModule || getFactory == nullptr || (factory = getFactory()) == nullptr)
        throw HostError (file.getFullPathName() + " gives no factory");

    for (Steinberg::int32 index = 0; index < factory->countClasses() && component == nullptr;
         ++index)
    {
        Steinberg::PClassInfo info {};

        if (factory->getClassInfo (index, &info) == kResultOk
            && std::strcmp (info.category, kVstAudioEffectClass) == 0)
            factory->createInstance (info.cid, Vst::IComponent::iid,
                                     reinterpret_cast<void**> (&component));
    }

    if (component == nullptr || ! succeeded (component->initialize (nullptr))
        || ! succeeded (component->queryInterface (Vst::IAudioProcessor::iid,
                                                   reinterpret_cast<void**> (&processor))))
        throw HostError (file.getFullPathName() + " gives no audio processor");

    inputs = findBuses (Vst::kInput);
    outputs = findBuses (Vst::kOutput);
}

RawVst3Host::~RawVst3Host()
{
    if (processor != nullptr)
        processor->release();

    if (component != nullptr)
    {
        component->terminate();
        component->release();
    }

    if (factory != nullptr)
        factory->release();

    if (const auto exit = reinterpret_cast<bool (*)()> (module.getFunction (moduleExit)))
        exit();
}

RawVst3Host::Buses RawVst3Host::findBuses (Vst::BusDirection direction)
{
    Buses buses;
    buses.count = std::min (component->getBusCount (Vst::kAudio, direction), maximumBuses);

    for (int bus = 0; bus < buses.count; ++bus)
    {
        Vst::BusInfo info {};
        component->getBusInfo (Vst::kAudio, direction, bus, info);
        component->activateBus (Vst::kAudio, direction, bus, true);
        buses.channelsOf[static_cast<size_t> (bus)] = info.channelCount;
        buses.channels += info.channelCount;
    }

    return buses;
}

void RawVst3Host::Buses::lay (Vst::AudioBusBuffers* buses, float* const* channelList) const
{
    for (int bus = 0, first = 0; bus < count; first += channelsOf[static_cast<size_t> (bus)], ++bus)
    {
        buses[bus].numChannels = channelsOf[static_cast<size_t> (bus)];
        buses[bus].silenceFlags = 0;
        // The interface's pointers are not to const, though no plug-in may change the lists.
        buses[bus].channelBuffers32 = const_cast<float**> (channelList + first);
    }
}

Steinberg::tresult RawVst3Host::setupProcessing (double sampleRate, int maximumBlockLength)
{
    Vst::ProcessSetup setup { Vst::kRealtime, Vst::kSample32, maximumBlockLength, sampleRate };
    return processor->setupProcessing (setup);
}

Steinberg::tresult RawVst3Host::setActive (bool active)
{
    return component->setActive (active);
}

Steinberg::tresult RawVst3Host::setProcessing (bool processing)
{
    return processor->setProcessing (processing);
}

Steinberg::tresult RawVst3Host::activateBus (Vst::BusDirection direction, int bus, bool active)
{
    return component->activateBus (Vst::kAudio, direction, bus, active);
}

Steinberg::tresult RawVst3Host::process (float* const* inputList,
                                         float* const* outputList,
                                         int frames,
                                         int extraInputBuses)
{
    std::array<Vst::AudioBusBuffers, maximumBuses + maximumExtraBuses> inputBuses;
    std::array<Vst::AudioBusBuffers, maximumBuses> outputBuses;
    inputs.lay (inputBuses.data(), inputList);
    outputs.lay (outputBuses.data(), outputList);

    const auto extra = std::clamp (extraInputBuses, 0, inputs.count > 0 ? maximumExtraBuses : 0);

    for (int bus = inputs.count; bus < inputs.count + extra; ++bus)
        inputBuses[static_cast<size_t> (bus)] = inputBuses[static_cast<size_t> (inputs.count - 1)];

    Vst::ProcessData data;
    data.processMode = Vst::kRealtime;
    data.symbolicSampleSize = Vst::kSample32;
    data.numSamples = frames;
    data.numInputs = inputs.count + extra;
    data.numOutputs = outputs.count;
    data.inputs = inputBuses.data();
    data.outputs = outputBuses.data();
    data.inputParameterChanges = parameterChanges;
    return processor->process (data);
}
