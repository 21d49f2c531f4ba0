// Hosts that break their format's rules, as some do: blocks longer than they announced, one buffer
// for several channels, and audio while the plug-in is suspended.

#include "tests/helpers/MessageLoop.h"
#include "tests/plugin/RawInterfaces.h"
#include "tools/host/BuiltFiles.h"
#include "tools/host/HostedPlugin.h"

#include <gtest/gtest.h>

#include <array>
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
