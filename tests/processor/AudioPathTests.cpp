#include "processor/SignalPath.h"
#include "tests/processor/ProcessorFixture.h"

namespace
{
using Buffer = juce::AudioBuffer<float>;

class AudioPath : public PellucidorFixture
{
protected:
    /** Long enough for the fade-in and every glide to be over by half-way. */
    static constexpr int length = 48000;

    /** Plays in place, in blocks of the most awkward lengths. */
    [[nodiscard]] Buffer play (Buffer audio, const std::function<bool (int)>& isBypassedAt = {})
    {
        static constexpr std::array blockSizes { 512, 0, 1, 37, 2000, 132, 134 };

        for (int start = 0, count = 0; start < audio.getNumSamples(); ++count)
        {
            const auto size = std::min (blockSizes[static_cast<size_t> (count) % blockSizes.size()],
                                        audio.getNumSamples() - start);
            Buffer block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, size);

            if (isBypassedAt && isBypassedAt (start))
                processor.processBlockBypassed (block, midi);
            else
                processor.processBlock (block, midi);

            start += size;
        }

        return audio;
    }

    /** The largest difference of the first `numChannels` channels over a stretch of `output`. */
    [[nodiscard]] static float difference (const Buffer& output,
                                           const Buffer& expected,
                                           int numChannels,
                                           int delay = 0,
                                           juce::Range<int> stretch = { length / 2, length })
    {
        float largest = 0.0f;

        for (int channel = 0; channel < numChannels; ++channel)
        {
            for (auto i = stretch.getStart(); i < stretch.getEnd(); ++i)
            {
                const auto wanted = i < delay ? 0.0f : expected.getSample (channel, i - delay);
                largest = std::max (largest, std::abs (output.getSample (channel, i) - wanted));
            }
        }

        return largest;
    }

    juce::MidiBuffer midi;
};

TEST_F (AudioPath, IsAsLateAsItSaysThroughChangesOfRateAndLayoutWithoutARelease)
{
    struct Case
    {
        double sampleRate;
        ChannelLayout layout;
        int latency;
    };

    // Half dry, so that both paths must have the new delay.
    set ("mix", 50.0f);

    for (const auto& [sampleRate, layout, latency] :
         { Case { 44100.0, { 2, 2 }, 133 }, Case { 96000.0, { 2, 2 }, 290 },
           Case { 96000.0, { 1, 1 }, 290 }, Case { 48000.0, { 2, 1 }, 145 },
           Case { 48000.0, { 2, 1 }, 145 }, Case { 192000.0, { 1, 1 }, 579 } })
    {
        prepare (sampleRate, layout.main, layout.sidechain);
        const auto input = makeBursts (layout.main + layout.sidechain, length);

        EXPECT_EQ (processor.getLatencySamples(), latency);
        EXPECT_LT (difference (play (input), input, layout.main, latency), 1.0e-4f) << sampleRate;
    }
}

TEST_F (AudioPath, BypassIsAlwaysTheInputDelayedByTheLatency)
{
    set ("outputlevel", -20.0f);

    for (const auto layout : acceptedLayouts)
    {
        prepare (44100.0, layout.main, layout.sidechain);
        const auto input = makeBursts (layout.main + layout.sidechain, length);

        std::vector<std::pair<int, bool>> blocks;
        juce::Random random (7);

        const auto output = play (input,
                                  [&] (int start)
                                  {
                                      blocks.emplace_back (start, start == 0 || random.nextBool());
                                      return blocks.back().second;
                                  });

        for (size_t i = 0; i + 1 < blocks.size(); ++i)
        {
            const juce::Range stretch (blocks[i].first, blocks[i + 1].first);

            if (blocks[i].second)
            {
                ASSERT_EQ (difference (output, input, layout.main, 133, stretch), 0.0f) << i;
            }
        }
    }
}

TEST_F (AudioPath, LeavingBypassNeitherReplaysNorSkipsAnything)
{
    set ("mix", 50.0f);

    for (const auto layout : acceptedLayouts)
    {
        prepare (44100.0, layout.main, layout.sidechain);
        const auto input = makeBursts (layout.main + layout.sidechain, length);
        juce::Random random (7);

        const auto output =
            play (input, [&] (int start) { return start > length / 2 && random.nextBool(); });

        EXPECT_LT (difference (output, input, layout.main, 133), 1.0e-4f);
    }
}

TEST_F (AudioPath, AMonoSidechainDrivesBothChannelsAndIsLeftAlone)
{
    set ("sidechain", 1.0f);
    set ("attacklevel", 12.0f);
    set ("bodylevel", -30.0f);

    const auto withMonoKey = makeBursts (3, length);
    auto withStereoKey = makeBursts (4, length);

    prepare (48000.0, 2, 2);
    const auto fromOtherKey = play (withStereoKey);

    processor.releaseResources();
    prepare (48000.0, 2, 2);
    withStereoKey.copyFrom (3, 0, withMonoKey, 2, 0, length);
    const auto expected = play (withStereoKey);

    processor.releaseResources();
    prepare (48000.0, 2, 1);
    const auto output = play (withMonoKey);

    EXPECT_GT (difference (fromOtherKey, expected, 2), 0.01f);
    EXPECT_LT (difference (output, expected, 3), 1.0e-5f);
}

TEST_F (AudioPath, TheOutputMetersShowWhatLeavesThePlugIn)
{
    for (const auto layout : acceptedLayouts)
    {
        prepare (48000.0, layout.main, layout.sidechain);

        Buffer steady (layout.main + layout.sidechain, 2 * length);

        for (int channel = 0; channel < steady.getNumChannels(); ++channel)
            std::fill_n (steady.getWritePointer (channel), steady.getNumSamples(), 0.25f);

        juce::ignoreUnused (play (steady));

        const auto& path = processor.getSignalPath();

        for (const auto* meter : { &path.getOutputPeakMeter(), &path.getOutputRmsMeter() })
            EXPECT_NEAR (meter->getDisplayChannel (0, 0, 0)->getRing()[0].upper(), -12.04f, 0.2f);
    }
}

TEST_F (AudioPath, SurvivesAHostThatPlaysItUnprepared)
{
    const auto input = makeBursts (4, length);
    const auto alternate = [] (int start) { return start % 2 == 0; };
    juce::ignoreUnused (play (input, alternate));

    prepare (48000.0);
    processor.releaseResources();
    juce::ignoreUnused (play (input, alternate));

    prepare (0.0);
    EXPECT_EQ (processor.getLatencySamples(), 0);
    EXPECT_EQ (difference (play (input, [] (int) { return true; }), input, 2), 0.0f);
    juce::ignoreUnused (play (input));

    prepare (48000.0);
    EXPECT_LT (difference (play (input), input, 2, 145), 1.0e-4f);
}

TEST_F (AudioPath, MidiChangesNothing)
{
    restore (R"({ "processor_state": {}, "midi_mappings": { "7": ["mix"] } })");
    const auto before = save();

    prepare (48000.0);
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, 0), 0);
    juce::ignoreUnused (play (makeBursts (4, 512)));

    EXPECT_EQ (processor.getMidiMappingManager(), nullptr);
    EXPECT_EQ (parameter ("mix").getControllerNumber(), -1);
    EXPECT_EQ (save(), before);
}
} // namespace
