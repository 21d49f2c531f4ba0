/*
 * Runs single effects on settings that a test writes straight into their parameters, and compares
 * the output with closed formulas for glides, decays and delays. In a rig fed with ones, the
 * output reads directly as the gain of the effect. The limiter module is driven without a graph,
 * one call per stretch of signal.
 */
#include "dsp/effects/Gain.h"
#include "dsp/effects/Mix.h"
#include "dsp/effects/limiter/SlowDrive.h"
#include "dsp/effects/separator/TransientSeparate.h"
#include "tests/dsp/GraphRig.h"

#include <gtest/gtest.h>

// What the product's own wiring can reach is compared with the plain model, in the processor's
// tests. These are about the rest.

namespace vtn
{
namespace
{
class GainEffect : public testing::Test
{
protected:
    using Adapter = RecordAdapter<Gain::DspParameters, Gain::DspMeters>;

    GainEffect()
    {
        adapter->record.gain = Frame::both (1.0f);
        // Two rates are announced here, so a later block at 96000 is known to the effect while one
        // at 44100 is not.
        rig.graph.prepare ({ 48000.0f, 96000.0f }, 48000.0f);
    }

    std::shared_ptr<Adapter> adapter = std::make_shared<Adapter>();
    GraphRig<Gain::Effect> rig { "", adapter };
};

TEST_F (GainEffect, FadesInAfterASilentChunkAndAfterALongerSilenceWhenPreparedAgain)
{
    const auto first = rig.playOnes (2048);
    EXPECT_EQ (firstSound (first), 128u);
    EXPECT_NEAR (first[128 + 479].left, 0.9f, 1.0e-4f);
    EXPECT_EQ (first.back().left, 1.0f);

    rig.graph.releaseResources();
    rig.prepare();
    const auto second = rig.playOnes (4096);
    // After a release and a new preparation the silence lasts twelve rings of 128 frames, 1536 in
    // all, instead of the single ring at the first start.
    EXPECT_EQ (firstSound (second), 12 * 128u);
    EXPECT_EQ (second.back().left, 1.0f);
}

TEST_F (GainEffect, TakesAChangeAtTheNextParameterBlockAndGlidesThereExactly)
{
    // Stops 24 frames into the third parameter block of 1024. The new gain is therefore taken 1000
    // frames later, and index 999 is the last frame at the old one.
    rig.playOnes (2048 + 24);
    adapter->record.gain = { 2.0f, 0.5f };
    const auto output = rig.playOnes (1500);

    EXPECT_EQ (output[999], Frame::both (1.0f));
    // Both channels move by 1/480 per frame: after 120 frames the left has gone from 1 to 1.25 and
    // the right from 1 to 0.75, although the right has only half as far to go.
    EXPECT_NEAR (output[999 + 120].left, 1.25f, 1.0e-4f);
    EXPECT_NEAR (output[999 + 120].right, 0.75f, 1.0e-4f);
    EXPECT_EQ (output[999 + 481], adapter->record.gain);
}

TEST_F (GainEffect, ChangesRateWithoutAStepAndFallsSilentAtARateItDoesNotKnow)
{
    rig.playOnes (2048);
    const auto output = rig.playOnes (4096, { .sampleRate = 96000 });

    EXPECT_LT (std::ranges::min (output, {}, &Frame::left).left, 0.001f);
    EXPECT_EQ (output.back().left, 1.0f);

    // The output has to dip almost to zero and come back, yet no two neighbouring frames may
    // differ by more than 0.005, which rules out a click.
    for (std::size_t i = 1; i < output.size(); ++i)
        ASSERT_NEAR (output[i].left, output[i - 1].left, 0.005f) << i;

    EXPECT_EQ (rig.playOnes (4096, { .sampleRate = 44100 }).back(), Frame {});
}

TEST (MixEffect, ItsHighPassTakesOutDcWithACornerAtFiveHertz)
{
    const auto adapter = std::make_shared<RecordAdapter<Mix::DspParameters, Mix::DspMeters>>();
    adapter->record = { .gain = { { { 1.0f, 0.0f }, { 0.5f, -2.0f } } }, .highPass = true };
    GraphRig<Mix::Effect> rig ("", adapter);
    rig.prepare();

    // The last of 4801 frames lies 4800 frames, or 0.1 s, after the step. At 5 Hz a first-order
    // high-pass has then decayed to exp (-2 pi * 5 * 0.1) = exp (-pi), about 0.043. The two inputs
    // add up to gains of 1.5 and -2.
    const auto last = rig.playOnes (4801).back();
    const auto decay = std::exp (-std::numbers::pi_v<float>);
    EXPECT_NEAR (last.left, 1.5f * decay, 1.0e-4f);
    EXPECT_NEAR (last.right, -2.0f * decay, 1.0e-4f);
}

TEST (TransientSeparateEffect, FollowsAChangeOfRateWithinItsCapacity)
{
    using namespace TransientSeparate;

    const auto adapter = std::make_shared<RecordAdapter<DspParameters, DspMeters>>();
    adapter->record.attackTime.fill (0.01f);
    adapter->record.releaseTime.fill (0.5f);
    GraphRig<Effect> rig ("", adapter, 0.003f);
    rig.prepare();
    rig.playOnes (4096);

    // 0.003 s at 100100 Hz is 300.3 frames, which is rounded up to 301.
    EXPECT_EQ (firstSound (rig.playOnes (1000, { .sampleRate = 100100 })), 301u);
    // The same time at 768000 Hz would be 2304 frames, more than the 1000 played, so reaching 1
    // here takes a shorter delay.
    EXPECT_NEAR (rig.playOnes (1000, { .sampleRate = 768000 }).back().left, 1.0f, 1.0e-5f);
}

TEST (SlowDriveModuleDSP, ItsRmsLevelRisesInTheAttackTimeAndFallsInTheReleaseTime)
{
    for (const auto& [attackMs, releaseMs] : { std::pair { 10.0f, 100.0f }, { 100.0f, 10.0f } })
    {
        SlowDriveModuleDSP limiter;
        limiter.prepare (10000.0);
        limiter.setSettings (
            { .rmsAttackMs = attackMs, .rmsReleaseMs = releaseMs, .highpassHz = 0.0f });

        // With nothing on the other sidechain, the output is 1 over the RMS level.
        const auto powerAfter = [&] (float milliseconds, float level)
        {
            // At 10000 Hz a millisecond is 10 frames. The limiter keeps its level between calls,
            // so the fall measured below starts from where the rise ended.
            const auto length = static_cast<std::size_t> (10.0f * milliseconds);
            Frames output (length);
            limiter.process (Frames (length, Frame::both (1.0f)), Frames (length),
                             Frames (length, Frame::both (level)), output);
            return 1.0f / (output.back().right * output.back().right);
        };

        // A rise or fall time spans 2.2 time constants, which leaves about 0.111 of the distance:
        // the power climbs from 0 to about 88.9 of 100, then drops to about 9.9.
        const auto remaining = std::exp (-2.2f);
        const auto risen = powerAfter (attackMs, 10.0f);
        EXPECT_NEAR (risen, 100.0f * (1.0f - remaining), 0.05f);
        EXPECT_NEAR (powerAfter (releaseMs, 0.0f), risen * remaining, 0.05f);
    }
}

TEST (SlowDriveEffect, SwitchedOffItChangesNoBit)
{
    using namespace SlowDrive;

    GraphRig<Effect> rig ("", std::make_shared<RecordAdapter<DspParameters, DspMeters>>());
    rig.prepare();
    rig.playOnes (2048);

    // The values lie far beyond full scale and differ between channels, and the comparison is
    // exact, so a gain even slightly off 1 or swapped channels would show.
    const Frames loud (300, { 7.3f, -1.0e5f });
    EXPECT_EQ (rig.play (loud), loud);
}
} // namespace
} // namespace vtn
