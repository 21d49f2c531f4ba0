// The layer in front of the framework's VST3 wrapper, around a stand-in for the wrapper's process.

#include "tests/processor/RealtimeWatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstprocesscontext.h>

// Last, as in the wrapper: it counts on what is above.
#include "plugin/vst3/ProcessInPieces.h"

namespace
{
using namespace Steinberg;

TEST (Vst3Guard, GivesTheWrapperBlocksOfItsLengthInTimeAndPassesAudioThroughWhileInactive)
{
    // 128 pieces of 512 frames and one of 7, which makes 129 calls.
    constexpr int frames = 65'536 + 7;
    std::vector<float> left (frames, 0.25f), right (frames, 0.5f);
    float* channels[] { left.data(), right.data() };

    Vst::AudioBusBuffers bus;
    bus.numChannels = 2;
    bus.channelBuffers32 = channels;

    Vst::ProcessContext context;
    // Not zero, so a piece whose position is counted from the start of the block instead of the
    // project would be noticed.
    context.projectTimeSamples = 1000;

    Vst::ProcessData data;
    data.numSamples = frames;
    data.numInputs = data.numOutputs = 1;
    // Input and output are the same bus, so the audio is processed in place.
    data.inputs = data.outputs = &bus;
    data.processContext = &context;

    int longest = 0;
    std::vector<Vst::TSamples> starts;
    // Room for more than the 129 entries to come. Without it `push_back` would allocate inside the
    // watched code and be counted as a violation.
    starts.reserve (200);

    const auto doubleInPlace = [&] (Vst::ProcessData& piece)
    {
        longest = std::max (longest, piece.numSamples);
        starts.push_back (piece.processContext->projectTimeSamples);

        for (int channel = 0; channel < 2; ++channel)
            for (int frame = 0; frame < piece.numSamples; ++frame)
                piece.outputs[0].channelBuffers32[channel][frame] *= 2;

        return kResultOk;
    };

    const auto violations = watchRealtime (
        [&] {
            EXPECT_EQ (pellucidor_vst3::processInPieces (data, true, 512, doubleInPlace),
                       kResultOk);
        });

    EXPECT_EQ (violations.heapCalls + violations.locks, 0);
    EXPECT_EQ (longest, 512);
    EXPECT_EQ (starts.size(), 129u);
    // The last piece starts after 128 full ones: 1000 + 65536 = 66536.
    EXPECT_EQ (starts.back(), 1000 + 128 * 512);
    // Each 0.25 must have been doubled exactly once. A skipped frame would still be 0.25, and one
    // covered by two pieces would be 1.
    EXPECT_TRUE (std::ranges::all_of (left, [] (float each) { return each == 0.5f; }));
    EXPECT_EQ (right.back(), 1.0f);

    // Both output channels share one buffer. The second argument is now false, so the callback
    // must not run and `starts` keeps its 129 entries.
    std::vector<float> silent (frames);
    float* outputChannels[] { silent.data(), silent.data() };
    Vst::AudioBusBuffers output;
    output.numChannels = 2;
    output.channelBuffers32 = outputChannels;
    data.outputs = &output;

    EXPECT_EQ (pellucidor_vst3::processInPieces (data, false, 512, doubleInPlace), kResultOk);
    EXPECT_EQ (starts.size(), 129u);
    // The shared buffer ends with the second channel's 1.0, not the first one's 0.5. It would
    // still be 0 here if the pass-through had stopped short of the last frame.
    EXPECT_EQ (silent.back(), right.back());
}
} // namespace
