/*
 * Checks the level histories that the meters write for the display, and the meters that feed them.
 * Samples go through a meter in a graph, which stores levels in decibels in a ring, and the tests
 * read the newest entry back. A level appears one sample after it was played, so several tests
 * play one extra silent frame before they look. -144 dB is the level of silence.
 */
#include "dsp/meters/PeakMeter.h"
#include "dsp/meters/RmsMeter.h"
#include "tests/dsp/GraphRig.h"

#include <gmock/gmock.h>

namespace vtn
{
namespace
{
using testing::ElementsAre;
using testing::Pair;

/** The entries in whole decibels, in the order of the ring. */
std::vector<std::pair<int, int>> entriesOf (const DisplayChannelDB& history)
{
    std::vector<std::pair<int, int>> entries;

    for (const auto& entry : history.getRing())
        entries.emplace_back (juce::roundToInt (entry.lower()), juce::roundToInt (entry.upper()));

    return entries;
}

template <typename Meter>
struct MeterRig : GraphRig<Meter>
{
    explicit MeterRig (AudioMeter::Options options = {}, ChannelCombine combine = applyIdentity)
        : GraphRig<Meter> ("", options, std::make_shared<MeterParameters>())
    {
        // Names from a base class that depends on a template parameter are found only through
        // `this`.
        this->subject.channelCombine = combine;
        this->prepare();
    }

    [[nodiscard]] float shown (int channel, int port = 0) const
    {
        const auto& history = *this->subject.getDisplayChannel (port, 0, channel);
        const auto ring = history.getRing();
        // The newest entry sits just before the write index. At index 0 the unsigned subtraction
        // wraps, and since the ring size is a power of two the remainder is still the last slot.
        // An empty ring must not get here, as it would divide by zero.
        return ring[(static_cast<std::size_t> (history.getWriteIndex()) - 1) % ring.size()].upper();
    }
};

TEST (DisplayChannelDB, ItsCapacityIsAPowerOfTwoOrNothing)
{
    for (const auto& [asked, given] :
         { std::pair { 0, 0u }, { 1, 1u }, { 1000, 1024u }, { 1024, 1024u } })
    {
        DisplayChannelDB history (asked, 1, 0.0f);
        history.push (1.0f);
        EXPECT_EQ (history.getRing().size(), given);
    }
}

TEST (DisplayChannelDB, KeepsEachWindowsExtremesHoweverTheValuesArrive)
{
    const std::array values { 0.1f, 10.0f, 1.0f, -100.0f, 0.01f, 0.1f, 6.3e-8f, 1.0f, 0.1f, 5.0f };

    // Tries each way to split the ten values into two pushes, empty ones included. Windows of
    // three make three entries, and the tenth value waits in an unfinished window, so its 14 dB
    // shows nowhere.
    for (std::size_t cut = 0; cut <= values.size(); ++cut)
    {
        DisplayChannelDB history (8, 3, 1.0f);
        history.push (std::span (values).first (cut));
        history.push (std::span (values).subspan (cut));

        const auto untouched = Pair (0, 0);
        EXPECT_THAT (entriesOf (history),
                     ElementsAre (untouched, Pair (-20, 20), Pair (-20, 40), Pair (-144, 0),
                                  untouched, untouched, untouched, untouched));

        history.reset();
        EXPECT_THAT (entriesOf (history), testing::Each (untouched));
        // A reset clears the entries but leaves the write index where it was.
        EXPECT_EQ (history.getWriteIndex(), 4);
    }
}

TEST (PeakMeter, ShowsAPeakOfEitherSignOneSampleLaterAndLetsItFall)
{
    // The longer history takes every level, the single entry only the last.
    for (const auto capacity : { 1, 16 })
    {
        MeterRig<PeakMeter::Meter> rig ({ .displayCapacity = capacity });
        rig.play ({ {}, { 1.0f, -10.0f } });
        EXPECT_EQ (rig.shown (0), -144.0f);

        rig.play (Frames (1));
        EXPECT_EQ (rig.shown (0), 0.0f);
        EXPECT_EQ (rig.shown (1), 20.0f);

        rig.play (Frames (14400));
        // 14400 frames are 0.3 s, in which the peak falls to exp (-2.2) of itself: 20 * log10
        // (0.111) is about -19.11 dB.
        EXPECT_NEAR (rig.shown (0), -19.11f, 0.02f);

        rig.play (Frames (5), { .reset = true });
        EXPECT_EQ (rig.shown (1), -144.0f);
    }
}

TEST (RmsMeter, RisesInASecondAtWhateverRateItIsPlayed)
{
    for (const auto rate : { 48000, 8000 })
    {
        MeterRig<RmsMeter::Meter> rig;
        rig.playOnes (static_cast<std::size_t> (rate), { .sampleRate = rate });
        // After one second the mean power has reached 1 - exp (-2.2), about 0.889 or -0.51 dB, for
        // 48000 frames as for 8000.
        EXPECT_NEAR (rig.shown (0), 10.0f * std::log10 (1.0f - std::exp (-2.2f)), 0.01f);
    }
}

TEST (AudioMeter, DelaysAndCombinesWhatItMeasuresButNotWhatItHandsOn)
{
    MeterRig<PeakMeter::Meter> rig ({ .numPorts = 2, .delaySamples = 200 }, applyMonoSumToBoth);
    Frames input (201);
    // The mono sum is the mean, (1.5 + 0.5) / 2 = 1, hence 0 dB on both channels.
    input[0] = { 1.5f, 0.5f };

    EXPECT_EQ (rig.play (input), input);
    // Frame 0 comes out of the delay of 200 with the last of the 201 frames, and is shown one
    // sample after that.
    EXPECT_EQ (rig.shown (0), -144.0f);

    rig.play (Frames (1));
    EXPECT_EQ (rig.shown (0, 0), 0.0f);
    EXPECT_EQ (rig.shown (1, 1), 0.0f);
}
} // namespace
} // namespace vtn
