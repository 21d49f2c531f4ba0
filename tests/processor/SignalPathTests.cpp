/*
 * Plays synthetic audio through a `SignalPathRig` and compares what comes out with a worked-out
 * gain, with the delayed input or with a second rig. The helpers at the top make the signals, and
 * `busySettings` the settings for the tests about state. Tests that use two rigs give both the
 * same number of frames, so that any difference comes from the one thing that was varied. The last
 * test plays nothing and pins the parameter list as text.
 */
#include "tests/helpers/SignalPathRig.h"
#include "tools/host/DrumLoop.h"

#include <gtest/gtest.h>

namespace
{
using Audio = juce::AudioBuffer<float>;
using Limits = std::numeric_limits<float>;

constexpr int second = 48000;
// The error in decibels of two signals that agree in every sample, as the logarithm of zero is
// minus infinity.
constexpr double identical = -std::numeric_limits<double>::infinity();

// Half a second by default, which gives fades and smoothing time to settle before `lastSample`
// reads the result.
Audio constant (float value, int numFrames = second / 2)
{
    return makeAudio (2, numFrames, [value] (int) { return value; });
}

float lastSample (const Audio& audio)
{
    return audio.getSample (0, audio.getNumSamples() - 1);
}

Audio drums (int numFrames)
{
    // Built at the first call and kept, as many tests ask for the loop. The modulo below repeats
    // it for lengths beyond its own.
    static const auto loop = makeDrumLoop().samples;
    return makeAudio (2, numFrames,
                      [] (int frame) { return loop.getSample (0, frame % loop.getNumSamples()); });
}

bool isFinite (const Audio& audio)
{
    // One NaN or infinite sample makes the RMS of its channel not finite, and the sum carries that
    // on. RMS levels are never negative, so two infinities cannot cancel. Two channels near the
    // largest float fail as well, because their sum overflows.
    return std::isfinite (audio.getRMSLevel (0, 0, audio.getNumSamples())
                          + audio.getRMSLevel (1, 0, audio.getNumSamples()));
}

/** Settings that bring every stage with a memory into play. */
SignalPathRig::Settings busySettings (bool listenToSidechain)
{
    return {
        { "inputlevel", 24.0f }, { "outputlevel", 24.0f }, { "attacklevel", 12.0f },
        { "roomlevel", -12.0f }, { "mix", 70.0f },         { "linkamt", 100.0f },
        { "SDactive", 1.0f },    { "SDthresh", -12.0f },   { "sidechain", listenToSidechain }
    };
}

TEST (SignalPath, AtItsDefaultsItOnlyDelaysByItsLatencyHoweverLoudTheInput)
{
    for (const auto& [rate, latency] : { std::pair { 44100.0, 133 },
                                         { 48000.0, 145 },
                                         { 88200.0, 266 },
                                         { 96000.0, 290 },
                                         { 192000.0, 579 },
                                         { 44129.0, 133 },
                                         { 44131.9, 133 },
                                         { 300.0, 1 },
                                         { 0.0, 0 } })
    {
        // A mix of 50 would show a comb filter if the dry and the wet signal were not delayed
        // alike.
        SignalPathRig rig (rate, { { "mix", 50.0f } });
        // Stops the test on a mismatch, because the latency is the offset for the comparisons
        // below. It is about 3 ms: 145 frames at 48000 Hz.
        ASSERT_EQ (rig.path.getLatencySamples(), latency) << rate;

        auto input = drums (12000);
        // Far above full scale, so any clipping or limiting at the defaults would show as an
        // error.
        input.applyGain (1.0e6f);
        auto output = rig.play (input);

        // Nothing may come out before the latency has passed, not even a rounding residue.
        EXPECT_EQ (output.getMagnitude (0, latency), 0.0f) << rate;
        // Skips the first 4000 frames, where the path fades in. The longest latency still fits:
        // 4000 + 579 + 7000 = 11579 of the 12000 frames.
        EXPECT_LT (
            errorInDecibels (framesOf (output, 4000 + latency, 7000), framesOf (input, 4000, 7000)),
            -120.0)
            << rate;
    }
}

// With the detector on a sidechain that gets no signal, each stage has a fixed share of the input.
// The four solo gains add up to 1: 0.198 + 0.345 + 0.325 + 0.132. The other rows follow from these
// shares. Doubling the body with 6.0206 dB adds 0.325 once more, and muting it under `delta`
// leaves the 0.325 that is missing from the output.
TEST (SignalPath, ASilentDetectorGivesAFixedBlendThatTheSwitchesActOn)
{
    struct Case
    {
        SignalPathRig::Settings settings;
        float gain;
    };

    // Some rows pair two settings to show which one wins. A solo plays the room's share without
    // its 12 dB, a mute beats a solo and also works on an inactive stage, and an inactive stage
    // ignores its level. With `active` off, neither the mute nor the input level has an effect.
    // The elements are copied, since the loop adds a setting to each.
    for (auto [settings, gain] : {
             Case { { { "attacksolo", 1 } }, 0.198f },
             Case { { { "punchsolo", 1 } }, 0.345f },
             Case { { { "bodysolo", 1 } }, 0.325f },
             Case { { { "roomsolo", 1 }, { "roomlevel", 12 } }, 0.132f },
             Case { { { "roomsolo", 1 }, { "roommute", 1 } }, 0.0f },
             Case { { { "punchmute", 1 }, { "punchactive", 0 } }, 1.0f - 0.345f },
             Case { { { "bodylevel", 6.0206f } }, 1.0f + 0.325f },
             Case { { { "bodylevel", 12 }, { "bodyactive", 0 } }, 1.0f },
             Case { { { "bodymute", 1 }, { "delta", 1 } }, 0.325f },
             Case { { { "bodymute", 1 }, { "delta", 1 }, { "mix", 0 } }, 0.0f },
             Case { { { "bodymute", 1 }, { "inputlevel", 9 }, { "active", 0 } }, 1.0f },
         })
    {
        settings["sidechain"] = 1.0f;
        EXPECT_NEAR (lastSample (SignalPathRig (second, settings).play (constant (1.0f))), gain,
                     0.0006f)
            << testing::PrintToString (settings);
    }
}

TEST (SignalPath, TheLimiterHoldsAClickAtTheThresholdAndASteadySignalBelowIt)
{
    // The threshold of -6 dB is a gain of 10^(-6/20) = 0.501, the peak expected below.
    const SignalPathRig::Settings settings { { "SDactive", 1.0f }, { "SDthresh", -6.0f } };
    const auto peakAtEnd = [&] (auto sampleAt)
    {
        const auto output = SignalPathRig (second, settings).play (makeAudio (2, second, sampleAt));
        // Looks only at the last 1000 frames, after the limiter has settled.
        return output.getMagnitude (second - 1000, 1000);
    };

    // The click goes in at frame 47500 and comes out 145 frames later, at 47645, well inside the
    // measured window. It is negative, so the limiter must go by magnitude.
    EXPECT_NEAR (peakAtEnd ([] (int frame) { return frame == second - 500 ? -1 : 0; }), 0.501f,
                 0.001f);
    // A full-scale square wave of 2000 Hz, 24 frames per period. It ends up about 1 dB under the
    // threshold, unlike the single click.
    EXPECT_NEAR (peakAtEnd ([] (int frame) { return frame % 24 < 12 ? 1 : -1; }), 0.448f, 0.001f);
    EXPECT_NEAR (peakAtEnd ([] (int) { return 1; }), 0.501f, 0.001f) << "DC is not in the RMS part";
    // Below the threshold the limiter must leave the signal alone, hence the much tighter
    // tolerance.
    EXPECT_NEAR (peakAtEnd ([] (int) { return 0.4; }), 0.4f, 1.0e-6f);
}

TEST (SignalPath, OnceItHasFadedInItDoesNotMatterWhereTheBlocksAreCut)
{
    SignalPathRig whole (second, busySettings (false)), cut (second, busySettings (false));

    for (auto* rig : { &whole, &cut })
    {
        // Gets both rigs past the fade-in with equal blocks. The settings change only then, so the
        // comparison also covers how new values are taken up.
        rig->play (drums (4000));
        rig->set ("bodylevel", -20.0f);
        rig->set ("mix", 100.0f);
    }

    const auto expected = whole.play (drums (20000));
    auto actual = drums (20000);

    // Blocks of 1, 2, 3 and so on up to 199 frames. These add up to 19900, so the last block is
    // cut from 200 to the 100 frames that remain.
    for (int start = 0, count = 1; start < 20000; start += count++)
    {
        // The block refers to the memory of `actual`. Processing writes through it, and the
        // comparison below reads the result there.
        auto block = framesOf (actual, start, std::min (count, 20000 - start));
        cut.path.process (block, {});
    }

    EXPECT_EQ (errorInDecibels (actual, expected), identical);
}

TEST (SignalPath, ASampleThatIsNotFiniteIsSilenceOnEitherBus)
{
    for (const auto bad : { Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity() })
    {
        for (const auto onSidechain : { false, true })
        {
            const auto playWith = [&] (float sample)
            {
                // Positive infinity goes to the first channel. Negative infinity goes to the
                // second, and so does NaN, because a comparison with NaN is false.
                auto main = drums (12000), sidechain = main;
                (onSidechain ? sidechain : main).setSample (bad > 0.0f ? 0 : 1, 5001, sample);
                return SignalPathRig (second, busySettings (onSidechain)).play (main, sidechain);
            };

            // The bad sample must act exactly like a zero in its place, so even the smallest trace
            // in a filter or envelope fails the test.
            EXPECT_EQ (errorInDecibels (playWith (bad), playWith (0.0f)), identical)
                << bad << ", " << onSidechain;
        }
    }
}

// An overflow inside a filter or envelope would stay there as infinity or NaN. One rig gets the
// blast and the other silence of the same length, so both are at the same position when the music
// starts.
TEST (SignalPath, AfterTheLargestSamplesItSoundsAsBeforeByItself)
{
    constexpr int rate = 8000;
    const auto blast = makeAudio (
        2, 500, [] (int frame) { return frame % 3 == 0 ? Limits::max() : Limits::lowest(); });

    for (const auto onSidechain : { false, true })
    {
        SignalPathRig hit (rate, busySettings (onSidechain)),
            spared (rate, busySettings (onSidechain));
        const auto music = drums (30 * rate), quiet = constant (0.0f, 500);

        for (auto* rig : { &hit, &spared })
        {
            rig->play (drums (rate));
            EXPECT_TRUE (
                isFinite (rig == &hit ? rig->play (blast, blast) : rig->play (quiet, quiet)));
        }

        auto actual = hit.play (music, music), expected = spared.play (music, music);
        EXPECT_TRUE (isFinite (actual));
        // Compares the second that starts ten seconds into the music, which leaves the path that
        // long to recover without a reset.
        EXPECT_LT (errorInDecibels (framesOf (actual, 10 * rate, rate),
                                    framesOf (expected, 10 * rate, rate)),
                   -70.0);

        for (const auto meter : { &SignalPath::getInputPeakMeter, &SignalPath::getInputRmsMeter,
                                  &SignalPath::getOutputPeakMeter, &SignalPath::getOutputRmsMeter })
        {
            // Calls whichever meter getter the loop has reached through its member pointer. The
            // meters are read after all 30 seconds of music and must have recovered too.
            const auto shownBy = [&] (const SignalPathRig& rig)
            { return (rig.path.*meter)().getDisplayChannel (0, 0, 0)->getRing()[0].upper(); };

            EXPECT_NEAR (shownBy (hit), shownBy (spared), 0.1f);
        }
    }
}

// Hosts store automation and sessions by these identifiers and ranges, so a changed row can break
// projects that users have saved. The order of the rows counts as well.
TEST (PellucidorParamStorage, ListsItsParametersWithTheNamesAndRangesThatHostsHaveStored)
{
    const SignalPathRig rig;
    juce::StringArray rows;

    for (const auto& parameter : rig.parameters)
    {
        juce::StringArray row (parameter->getParameterID(),
                               juce::String (parameter->getVersionHint()),
                               parameter->getName (100));

        // Shows the ends and the middle of the range. The middle reveals the curve: -8.12 for the
        // stage levels, where a straight line from -100 to 12 would give -44.
        if (! parameter->isBoolean())
            for (const auto normalised : { 0.0f, 0.5f, 1.0f })
                row.add (parameter->getText (normalised, 0));

        // The default goes last, with its unit. A switch shows only this after its name.
        row.add (parameter->getText (parameter->getDefaultValue(), 0) + parameter->getLabel());
        rows.add (row.joinIntoString ("|"));
    }

    EXPECT_EQ (rows.joinIntoString ("\n").toStdString(),
               R"(inputlevel|1|Input Level|-24.00|0.00|24.00|0.00dB
outputlevel|1|Output Level|-24.00|0.00|24.00|0.00dB
mix|1|Mix|0.00|50.00|100.00|100.00%
delta|2|Delta|Off
sidechain|2|Sidechain|Off
linkamt|1|Link Amount|0.00|50.00|100.00|0.00%
SDactive|1|SD Active|Off
SDthresh|1|SD Thresh|-12.00|0.00|12.00|0.00dB
attacklevel|1|Attack Level|-100.00|-8.12|12.00|0.00dB
punchlevel|1|Decay Level|-100.00|-8.12|12.00|0.00dB
bodylevel|1|Sustain Level|-100.00|-8.12|12.00|0.00dB
roomlevel|1|Release Level|-100.00|-8.12|12.00|0.00dB
attackactive|1|Attack Active|On
punchactive|1|Decay Active|On
bodyactive|1|Sustain Active|On
roomactive|1|Release Active|On
attackmute|1|Attack Mute|Off
punchmute|1|Decay Mute|Off
bodymute|1|Sustain Mute|Off
roommute|1|Release mute|Off
attacksolo|1|Attack Solo|Off
punchsolo|1|Decay Solo|Off
bodysolo|1|Sustain Solo|Off
roomsolo|1|Release Solo|Off
separation|1|Separation|1.00|50.50|100.00|50.00%)");
}
} // namespace
