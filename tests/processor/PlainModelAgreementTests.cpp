#include "tests/helpers/PlainModel.h"
#include "tests/helpers/SignalPathRig.h"
#include "tools/host/DrumLoop.h"

#include <gtest/gtest.h>

namespace
{
using Audio = juce::AudioBuffer<float>;

constexpr double largestErrorDb = -70.0;

/** The engine and the plain model, given the same blocks and the same settings. */
class Agreement : public testing::TestWithParam<int>
{
protected:
    void set (const std::string& identifier, float plainValue)
    {
        rig.set (identifier, plainValue);
        model.settings.at (identifier) = rig.getParameter (identifier).get();
    }

    /** Switches lean to their defaults, or most of the time everything would be muted. */
    void changeSomeSetting()
    {
        const auto index = random.nextInt (static_cast<int> (model.settings.size()));
        const auto& identifier = std::next (model.settings.begin(), index)->first;
        auto& parameter = rig.getParameter (identifier);
        const auto usual = parameter.getDefaultValue();

        set (identifier, parameter.convertFrom0to1 (! parameter.isBoolean()   ? random.nextFloat()
                                                    : random.nextInt (4) == 0 ? 1.0f - usual
                                                                              : usual));
    }

    int nextBlockLength()
    {
        const std::array lengths { 0, 1, 1 + random.nextInt (64), random.nextInt (1024),
                                   1025 + random.nextInt (2000) };
        return lengths.at (static_cast<std::size_t> (random.nextInt (5)));
    }

    /** Plays the next stretch of the loop through both, and compares the sound and the displays. */
    void expectAgreement (double seconds, bool changeSettings)
    {
        const auto length = static_cast<int> (seconds * GetParam());
        Audio actual (2, length), key (2, length);

        // The right channel and the sidechain play other parts of the loop.
        for (int frame = 0; frame < length; ++frame, ++played)
        {
            for (int channel = 0; channel < 2; ++channel)
            {
                const auto at = [&] (int beats) {
                    return loop.getSample (channel, (played + beats * GetParam() / 7)
                                                        % loop.getNumSamples());
                };

                actual.setSample (channel, frame, 2.0f * at (channel));
                key.setSample (channel, frame, at (3 + 2 * channel));
            }
        }

        auto expected = actual;

        for (int start = 0, count = 0; start < length; start += count)
        {
            count = std::min (nextBlockLength(), length - start);

            if (changeSettings)
                changeSomeSetting();

            auto engineBlock = framesOf (actual, start, count);
            auto modelBlock = framesOf (expected, start, count);
            rig.path.process (engineBlock, framesOf (key, start, count));
            model.process (modelBlock, framesOf (key, start, count));
        }

        const auto error = errorInDecibels (actual, expected);
        EXPECT_LT (error, largestErrorDb) << "before frame " << played << ", ending with "
                                          << testing::PrintToString (model.settings);
        worstError = std::max (worstError, error);
        RecordProperty ("worstErrorDb", std::to_string (worstError));
        expectDisplaysToAgree();
    }

    void expectDisplaysToAgree() const
    {
        const auto readings = model.getReadings();

        for (const auto channel : { 0, 1 })
        {
            const auto c = static_cast<std::size_t> (channel);
            const auto shown = [&] (const vtn::AudioMeter& meter)
            { return meter.getDisplayChannel (0, 0, channel)->getRing()[0].upper(); };

            constexpr float tolerance = 0.1f;
            EXPECT_NEAR (shown (rig.path.getInputPeakMeter()), readings.inputPeak[c], tolerance);
            EXPECT_NEAR (shown (rig.path.getInputRmsMeter()), readings.inputRms[c], tolerance);
            EXPECT_NEAR (shown (rig.path.getOutputPeakMeter()), readings.outputPeak[c], tolerance);
            EXPECT_NEAR (shown (rig.path.getOutputRmsMeter()), readings.outputRms[c], tolerance);

            const auto& history = *rig.path.getSeparatorHistory (channel);
            const auto ring = history.getRing();
            auto index = static_cast<std::size_t> (history.getWriteIndex());
            ASSERT_EQ (ring.size(), readings.gainHistory[c].size());

            for (const auto [lower, upper] : readings.gainHistory[c])
            {
                const auto& entry = ring[index++ % ring.size()];
                ASSERT_NEAR (entry.lower(), lower, tolerance);
                ASSERT_NEAR (entry.upper(), upper, tolerance);
            }
        }
    }

    SignalPathRig rig { static_cast<double> (GetParam()) };
    PlainModel model { static_cast<double> (GetParam()) };
    Audio loop = makeDrumLoop (GetParam()).samples;
    juce::Random random { GetParam() };
    int played = 0;
    double worstError = -999.0;
};

// Each stretch is judged by itself, so that a loud one cannot hide a fault in a quiet one.
TEST_P (Agreement, HoldsWhileTheSettingsChange)
{
    set ("SDactive", 1.0f);

    for (int stretch = 0; stretch < 16; ++stretch)
        expectAgreement (0.25, true);
}

TEST_P (Agreement, HoldsForEachPortionAloneAtTheSharpestSeparation)
{
    set ("separation", 100.0f);

    for (const std::string portion : { "attack", "punch", "body", "room" })
    {
        SCOPED_TRACE (portion);
        set (portion + "solo", 1.0f);
        expectAgreement (0.1, false);
        expectAgreement (0.6, false);
        set (portion + "solo", 0.0f);
    }
}

TEST_P (Agreement, HoldsFromTheFirstSampleAfterEachPreparationAndAcrossTheMasterSwitch)
{
    for (const auto& [identifier, value] : SignalPathRig::Settings { { "attacklevel", 12.0f },
                                                                     { "inputlevel", 9.0f },
                                                                     { "mix", 60.0f },
                                                                     { "sidechain", 1.0f },
                                                                     { "SDactive", 1.0f } })
        set (identifier, value);

    for (const auto active : { 1.0f, 0.0f, 1.0f })
    {
        set ("active", active);
        expectAgreement (0.08, false);

        rig.path.releaseResources();
        rig.path.prepare (GetParam(), 2);
        model.restart (GetParam());
        expectAgreement (0.08, false);
    }
}

INSTANTIATE_TEST_SUITE_P (PlainModel,
                          Agreement,
                          testing::Values (44100, 48000, 88200, 96000, 192000),
                          testing::PrintToStringParamName());
} // namespace
