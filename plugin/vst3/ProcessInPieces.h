#pragma once

// Included by the build's copy of the framework's VST3 wrapper, in the middle of it, where the
// interface's types and the standard library are already declared: so it includes nothing itself.

/*  A thin layer in front of the wrapper's process call, which trusts the host further than hosts
    deserve. A block longer than the length that the wrapper prepared for goes through in pieces of
    at most that length, each with its own place in the timeline; the host's events and parameter
    changes go with the first. While the processor is inactive, or while the host's main thread
    changes its processing, the host's input is passed through instead. Audio thread; never
    allocates or locks.
*/
namespace pellucidor_vst3
{
inline constexpr int maximumBuses = 8;
inline constexpr int maximumChannels = 32;

/** What the wrapper assumes before a host announces a block length. */
inline constexpr Steinberg::int32 lengthWithoutAnnouncement = 1024;

inline constexpr Steinberg::int32 longestAnnouncedLength = 1 << 20;

/** The host's setup with a block length that can be prepared for: the wrapper's default in place
    of none, and no more than the longest. Longer blocks go through in pieces anyway. */
inline Steinberg::Vst::ProcessSetup withSensibleBlockLength (Steinberg::Vst::ProcessSetup setup)
{
    setup.maxSamplesPerBlock = setup.maxSamplesPerBlock > 0
                                   ? std::min (setup.maxSamplesPerBlock, longestAnnouncedLength)
                                   : lengthWithoutAnnouncement;
    return setup;
}

/** The number of buses in a list that may be missing. */
inline int countOf (const Steinberg::Vst::AudioBusBuffers* buses, Steinberg::int32 count)
{
    return buses != nullptr ? std::max (count, Steinberg::int32 { 0 }) : 0;
}

inline int channelsOf (const Steinberg::Vst::AudioBusBuffers& bus)
{
    return bus.channelBuffers32 != nullptr ? std::max (bus.numChannels, Steinberg::int32 { 0 }) : 0;
}

/** The host's buses, moved on by `offset` frames, in room that lives on the stack. */
struct PieceBuffers
{
    Steinberg::Vst::AudioBusBuffers buses[maximumBuses];
    void* channels[maximumChannels];

    /** Whether there is room for the buses and their channels. */
    static bool canHold (const Steinberg::Vst::AudioBusBuffers* from, int count)
    {
        if (count > maximumBuses)
            return false;

        int used = 0;

        for (int bus = 0; bus < count; ++bus)
        {
            if (channelsOf (from[bus]) > maximumChannels - used)
                return false;

            used += channelsOf (from[bus]);
        }

        return true;
    }

    /** Only for buses that there is room for. */
    void moveOn (const Steinberg::Vst::AudioBusBuffers* from, int count, int offset, bool wide)
    {
        int used = 0;

        for (int bus = 0; bus < count; ++bus)
        {
            buses[bus] = from[bus];
            const auto channelCount = channelsOf (from[bus]);

            for (int channel = 0; channel < channelCount; ++channel)
            {
                const auto bytes =
                    static_cast<std::size_t> (offset) * (wide ? sizeof (double) : sizeof (float));
                auto* start =
                    static_cast<char*> (static_cast<void*> (from[bus].channelBuffers32[channel]));
                channels[used + channel] = start != nullptr ? start + bytes : nullptr;
            }

            if (channelCount > 0)
                buses[bus].channelBuffers32 = reinterpret_cast<float**> (channels + used);

            used += channelCount;
        }
    }
};

template <typename Sample>
void passThrough (Steinberg::Vst::ProcessData& data,
                  Sample** (*channelsOf) (Steinberg::Vst::AudioBusBuffers&) )
{
    for (int bus = 0; bus < data.numOutputs && data.outputs != nullptr; ++bus)
    {
        auto** outputs = channelsOf (data.outputs[bus]);
        auto** inputs = bus < data.numInputs && data.inputs != nullptr
                            ? channelsOf (data.inputs[bus])
                            : nullptr;
        const auto inputCount = inputs != nullptr ? data.inputs[bus].numChannels : 0;

        for (int channel = 0; outputs != nullptr && channel < data.outputs[bus].numChannels;
             ++channel)
        {
            auto* output = outputs[channel];
            const auto* input = channel < inputCount ? inputs[channel] : nullptr;

            if (output != nullptr && input != nullptr)
                std::memmove (output, input,
                              sizeof (Sample) * static_cast<size_t> (data.numSamples));
            else if (output != nullptr)
                std::fill (output, output + data.numSamples, Sample());
        }
    }
}

/** The host's input on its outputs, or silence where it gave none. */
inline void passInputThrough (Steinberg::Vst::ProcessData& data)
{
    using Steinberg::Vst::AudioBusBuffers;

    if (data.symbolicSampleSize == Steinberg::Vst::kSample64)
        passThrough<double> (data, [] (AudioBusBuffers& bus) { return bus.channelBuffers64; });
    else
        passThrough<float> (data, [] (AudioBusBuffers& bus) { return bus.channelBuffers32; });
}

template <typename Process>
Steinberg::tresult
processInPieces (Steinberg::Vst::ProcessData& data, bool active, int pieceLength, Process&& process)
{
    const auto wide = data.symbolicSampleSize == Steinberg::Vst::kSample64;

    // No frames to process, nor any to write.
    if (data.numSamples < 0)
        return Steinberg::kResultFalse;

    // Nothing is prepared for processing.
    if (! active || pieceLength <= 0)
    {
        passInputThrough (data);
        return Steinberg::kResultOk;
    }

    if (data.numSamples <= pieceLength)
        return process (data);

    const auto inputCount = countOf (data.inputs, data.numInputs);
    const auto outputCount = countOf (data.outputs, data.numOutputs);

    // Buses or channels past the room are more than the processor has, and the wrapper processes
    // silence in place of a layout that it doesn't have: so the host gets silence, and its
    // changes and events go to the processor alone.
    if (! PieceBuffers::canHold (data.inputs, inputCount)
        || ! PieceBuffers::canHold (data.outputs, outputCount))
    {
        auto silent = data;
        silent.numInputs = 0;
        passInputThrough (silent);

        auto changesAlone = data;
        changesAlone.numSamples = changesAlone.numInputs = changesAlone.numOutputs = 0;
        changesAlone.inputs = changesAlone.outputs = nullptr;
        return process (changesAlone);
    }

    Steinberg::tresult result = Steinberg::kResultOk;
    PieceBuffers inputs, outputs;
    Steinberg::Vst::ProcessContext context;

    for (int start = 0; start < data.numSamples && result == Steinberg::kResultOk;
         start += pieceLength)
    {
        auto piece = data;
        piece.numSamples = std::min (pieceLength, data.numSamples - start);

        inputs.moveOn (data.inputs, inputCount, start, wide);
        outputs.moveOn (data.outputs, outputCount, start, wide);
        piece.inputs = inputCount > 0 ? inputs.buses : nullptr;
        piece.outputs = outputCount > 0 ? outputs.buses : nullptr;
        piece.numInputs = inputCount;
        piece.numOutputs = outputCount;

        if (data.processContext != nullptr)
        {
            context = *data.processContext;
            context.projectTimeSamples += start;
            piece.processContext = &context;
        }

        if (start > 0)
        {
            piece.inputEvents = nullptr;
            piece.inputParameterChanges = nullptr;
        }

        result = process (piece);
    }

    return result;
}
} // namespace pellucidor_vst3
