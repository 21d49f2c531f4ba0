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

/** The host's buses, moved on by `offset` frames, in room that lives on the stack. */
struct PieceBuffers
{
    Steinberg::Vst::AudioBusBuffers buses[maximumBuses];
    void* channels[maximumChannels];

    /** False when the host has more buses or channels than there is room for. */
    bool moveOn (const Steinberg::Vst::AudioBusBuffers* from, int count, int offset, bool wide)
    {
        int used = 0;

        for (int bus = 0; bus < count; ++bus)
        {
            buses[bus] = from[bus];
            const auto channelCount =
                from[bus].channelBuffers32 != nullptr ? from[bus].numChannels : 0;

            if (channelCount > maximumChannels - used)
                return false;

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

        return true;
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

template <typename Process>
Steinberg::tresult
processInPieces (Steinberg::Vst::ProcessData& data, bool active, int pieceLength, Process&& process)
{
    using Steinberg::Vst::AudioBusBuffers;
    const auto wide = data.symbolicSampleSize == Steinberg::Vst::kSample64;

    if (! active)
    {
        if (wide)
            passThrough<double> (data, [] (AudioBusBuffers& bus) { return bus.channelBuffers64; });
        else
            passThrough<float> (data, [] (AudioBusBuffers& bus) { return bus.channelBuffers32; });

        return Steinberg::kResultOk;
    }

    if (pieceLength <= 0 || data.numSamples <= pieceLength || data.numInputs > maximumBuses
        || data.numOutputs > maximumBuses)
        return process (data);

    Steinberg::tresult result = Steinberg::kResultOk;
    PieceBuffers inputs, outputs;
    Steinberg::Vst::ProcessContext context;

    for (int start = 0; start < data.numSamples && result == Steinberg::kResultOk;
         start += pieceLength)
    {
        auto piece = data;
        piece.numSamples = std::min (pieceLength, data.numSamples - start);

        if (! inputs.moveOn (data.inputs, data.numInputs, start, wide)
            || ! outputs.moveOn (data.outputs, data.numOutputs, start, wide))
            return Steinberg::kResultFalse;

        piece.inputs = data.inputs != nullptr ? inputs.buses : nullptr;
        piece.outputs = data.outputs != nullptr ? outputs.buses : nullptr;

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
