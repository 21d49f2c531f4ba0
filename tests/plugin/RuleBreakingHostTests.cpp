// Hosts that break their format's rules, as some do: blocks longer than they announced, one buffer
// for several channels, audio while the plug-in is suspended or before it was ever resumed, and a
// suspend or resume while another thread is processing.

#include "tests/helpers/Audio.h"
#include "tests/helpers/MessageLoop.h"
#include "tests/plugin/RawInterfaces.h"
#include "tests/plugin/RawVst2Host.h"
#include "tools/host/BuiltFiles.h"
#include "tools/host/DrumLoop.h"
#include "tools/host/HostedPlugin.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace
{
bool isFinite (const std::vector<float>& samples)
{
    return std::ranges::all_of (samples, [] (float each) { return std::isfinite (each); });
}

class RuleBreakingVst2Host : public testing::Test
{
protected:
    RuleBreakingVst2Host() { plugin.prepare ({ .blockSize = 512 }); }

    void process (std::array<float*, 2> outputs, int frames)
    {
        std::array inputs { input.data(), input.data(), input.data(), input.data() };
        effect.processReplacing (&effect, inputs.data(), outputs.data(), frames);
    }

    void dispatch (int opcode, VstIntPtr value)
    {
        effect.dispatcher (&effect, opcode, 0, value, nullptr, 0.0f);
    }

    HostedPlugin plugin { builtFiles::getVst2() };
    AEffect& effect = rawInterfaces::effectOf (plugin.getInstance());
    std::vector<float> input = std::vector<float> (65'536, 0.25f);
};

TEST_F (RuleBreakingVst2Host, GivesBothOutputsOneBufferInBlocksLongerThanAnnounced)
{
    std::vector<float> shared (65'536);

    for (const auto frames : { 1025, 65'536 })
    {
        process ({ shared.data(), shared.data() }, frames);
        EXPECT_TRUE (isFinite (shared)) << frames;
    }

    std::vector<float> left (512), right (512);
    process ({ left.data(), right.data() }, 512);
    EXPECT_TRUE (isFinite (left) && isFinite (right));
}

TEST_F (RuleBreakingVst2Host, SendsAudioWhileThePlugInIsSuspended)
{
    std::vector<float> left (4096), right (4096);

    for (int round = 0; round < 3; ++round)
    {
        dispatch (effMainsChanged, 0);
        process ({ left.data(), right.data() }, 4096);
        EXPECT_EQ (left, std::vector<float> (input.begin(), input.begin() + 4096));

        dispatch (effSetBlockSize, 256 << round);
        dispatch (effMainsChanged, 1);
        process ({ left.data(), right.data() }, 4096);
        EXPECT_TRUE (isFinite (left) && isFinite (right));
    }
}

constexpr int renderedFrames = 24'000;

/** Drums on the main input and on the sidechain. */
const juce::AudioBuffer<float>& getDrums()
{
    static const auto drums = []
    {
        const auto loop = makeDrumLoop (RawVst2Host::sampleRate);
        juce::AudioBuffer<float> mainAndSidechain (4, renderedFrames);
        loop.copyTo (mainAndSidechain, 0, 2, 0);
        loop.copyTo (mainAndSidechain, 2, 2, 0);
        return mainAndSidechain;
    }();

    return drums;
}

/** What the host hears of the drums, given in blocks of `blockLength` frames. Where both outputs
    share a buffer, the host hears the right channel alone. */
juce::AudioBuffer<float> render (RawVst2Host& host, int blockLength, bool sharedOutput = false)
{
    auto input = getDrums();
    juce::AudioBuffer<float> output (2, renderedFrames);

    for (int start = 0; start < renderedFrames; start += blockLength)
    {
        std::array<float*, 4> inputs {};

        for (int channel = 0; channel < 4; ++channel)
            inputs[static_cast<size_t> (channel)] = input.getWritePointer (channel, start);

        auto* right = output.getWritePointer (1, start);
        const std::array outputs { sharedOutput ? right : output.getWritePointer (0, start),
                                   right };
        host.process (inputs.data(), outputs.data(),
                      std::min (blockLength, renderedFrames - start));
    }

    if (sharedOutput)
        output.copyFrom (0, 0, output, 1, 0, renderedFrames);

    return output;
}

/** What the effect makes of the drums for a host that keeps the rules. */
juce::AudioBuffer<float> renderAsTheRulesSay (int blockLength)
{
    RawVst2Host host;
    host.dispatch (effSetBlockSize, blockLength);
    host.dispatch (effMainsChanged, 1);
    return render (host, blockLength);
}

/** The channels that the host heard apart, as a buffer that refers to `audio`. */
juce::AudioBuffer<float> heardChannels (juce::AudioBuffer<float>& audio, bool sharedOutput)
{
    return { audio.getArrayOfWritePointers() + (sharedOutput ? 1 : 0), sharedOutput ? 1 : 2,
             audio.getNumSamples() };
}

struct CarelessHost
{
    const char* name;

    /** The block length that the host announces, if it announces one. */
    std::optional<int> announcedLength;

    /** What the host says of suspending (0) or resuming (1) before the first block. */
    std::vector<int> mainsChanges;
    int blockLength = 0;
    bool sharedOutput = false;

    friend void PrintTo (const CarelessHost& host, std::ostream* stream) { *stream << host.name; }
};

class CarelessVst2Host : public testing::TestWithParam<CarelessHost>
{
};

TEST_P (CarelessVst2Host, HearsTheEffectAsAHostThatKeepsTheRulesWould)
{
    const auto& careless = GetParam();
    auto expected = renderAsTheRulesSay (careless.blockLength);

    RawVst2Host host;

    if (careless.announcedLength.has_value())
        host.dispatch (effSetBlockSize, *careless.announcedLength);

    for (const auto change : careless.mainsChanges)
        host.dispatch (effMainsChanged, change);

    auto heard = render (host, careless.blockLength, careless.sharedOutput);
    auto dry = getDrums();
    const auto wanted = heardChannels (expected, careless.sharedOutput);

    // The effect is far from the dry sound, if only by its latency.
    ASSERT_GT (errorInDecibels (heardChannels (dry, careless.sharedOutput), wanted), -3.0);
    EXPECT_LT (errorInDecibels (heardChannels (heard, careless.sharedOutput), wanted), -100.0);
}

INSTANTIATE_TEST_SUITE_P (
    Hosts,
    CarelessVst2Host,
    testing::Values (CarelessHost { "NeverResumes", 512, {}, 512, false },
                     CarelessHost { "NeverResumesNorAnnounces", {}, {}, 4096, true },
                     CarelessHost {
                         "NeverResumesAndGivesLongerBlocksInOneBuffer", 256, {}, 1000, true },
                     CarelessHost { "SuspendsButNeverResumes", 512, { 0 }, 512, false },
                     CarelessHost { "AnnouncesNoLength", 0, { 0, 1 }, 2048, true },
                     CarelessHost { "AnnouncesNoLengthAndNeverResumes", 0, {}, 300, false }),
    [] (const testing::TestParamInfo<CarelessHost>& row) { return row.param.name; });

TEST (RuleBreakingVst2HostThreads, SuspendsAndResumesWhileAnotherThreadProcesses)
{
    RawVst2Host host;
    std::atomic<int> callsDone { 0 };
    std::atomic<bool> stopped { false }, allFinite { true };

    // Never resumed at first, so that the first process call and the first resume race too.
    std::thread audio (
        [&]
        {
            constexpr int longest = 1500;
            std::vector<float> input (longest, 0.25f), left (longest), right (longest);
            const std::array inputs { input.data(), input.data(), input.data(), input.data() };

            for (int call = 0; ! stopped; ++call)
            {
                const std::array outputs { call % 3 == 0 ? right.data() : left.data(),
                                           right.data() };
                host.process (inputs.data(), outputs.data(), call % 2 == 0 ? 512 : longest);

                if (! std::ranges::all_of (right, [] (float each) { return std::isfinite (each); }))
                    allFinite = false;

                ++callsDone;
            }
        });

    const auto awaitOneMoreCall = [&]
    {
        for (const auto done = callsDone.load(); callsDone == done;)
            std::this_thread::yield();
    };

    for (int round = 0; round < 300; ++round)
    {
        awaitOneMoreCall();
        host.dispatch (effMainsChanged, 0);
        host.dispatch (effSetBlockSize, 256 << (round % 3));
        awaitOneMoreCall();
        host.dispatch (effMainsChanged, 1);
    }

    stopped = true;
    audio.join();
    EXPECT_TRUE (allFinite);

    // Then it sounds as a fresh instance does, once the fade-in that follows a suspend has passed.
    host.dispatch (effMainsChanged, 0);
    host.dispatch (effSetBlockSize, 512);
    host.dispatch (effMainsChanged, 1);
    auto heard = render (host, 512);
    auto expected = renderAsTheRulesSay (512);
    constexpr int fadedIn = 4800;
    EXPECT_LT (errorInDecibels (framesOf (heard, fadedIn, renderedFrames - fadedIn),
                                framesOf (expected, fadedIn, renderedFrames - fadedIn)),
               -100.0);
}

TEST (RuleBreakingVst3Host, SendsLongerBlocksThanAnnouncedAndAudioWhileInactive)
{
    HostedPlugin plugin { builtFiles::getVst3() };
    plugin.prepare ({ .blockSize = 512 });
    juce::AudioBuffer<float> block (4, 65'536);

    for (const auto frames : { 1025, 65'536 })
    {
        block.setSize (4, frames, false, false, true);
        block.clear();
        block.setSample (0, 0, 0.5f);
        plugin.process (block);
        EXPECT_TRUE (std::isfinite (block.getMagnitude (0, frames))) << frames;
    }

    plugin.getInstance().releaseResources();
    plugin.process (block);
    EXPECT_TRUE (std::isfinite (block.getMagnitude (0, block.getNumSamples())));
}
} // namespace
