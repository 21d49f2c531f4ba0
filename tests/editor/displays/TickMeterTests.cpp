/*
 * Tests the tick meter from its scale to its pixels. Levels are pushed into two histories, one
 * shown as a held peak and one as an average, and the meter's timer is then called by hand so that
 * the test decides when it looks. Results are read from the labels' text and from a snapshot of
 * the component, in which a lit bar is told from its surroundings by its colour. The meter keeps
 * its held peak and overload between steps, so the steps within a test build on each other.
 */
#include "dsp/meters/DisplayChannelDB.h"
#include "editor/displays/TickMeter.h"
#include "editor/style/VerdantineLookAndFeel.h"
#include "tests/helpers/Printers.h"
#include "tests/helpers/editor/Components.h"

#include <gmock/gmock.h>

namespace
{
using testing::ElementsAre;

const juce::String minusInfinity = juce::String::fromUTF8 ("-\xe2\x88\x9e");

float toAmplitude (float decibels)
{
    return std::pow (10.0f, decibels / 20.0f);
}

/** A mono meter of the main page's size, on screen. */
class TickMeterTest : public testing::Test
{
protected:
    // Row 38 is where the scale puts 0 dB, and the overload starts two rows above it. The x values
    // are pixel columns that cross one bar each.
    static constexpr int zeroRow = 38, overRow = 36, peakBarX = 24, averageBarX = 40;

    TickMeterTest()
    {
        meter.setLookAndFeel (&lookAndFeel);
        meter.addMeter (peak, 0, TickMeter::Mode::peak);
        meter.addMeter (average, 0, TickMeter::Mode::average);
        meter.setSize (60, 507);
        meter.setVisible (true);
        meter.addToDesktop (0);
    }

    void show (float peakDb, float averageDb)
    {
        // A history lags one value behind.
        for (int i = 0; i < 2; ++i)
        {
            peak.push (toAmplitude (peakDb));
            average.push (toAmplitude (averageDb));
        }

        timerSource.timerCallback();
    }

    std::vector<juce::String> getReadOuts()
    {
        const auto labels = findAll<juce::Label> (meter);
        // The labels come in the order in which the meters were added, peak first. `at` throws if
        // one is missing.
        return { labels.at (0)->getText(), labels.at (1)->getText() };
    }

    /** The first row from `from` down in which a pixel column shows a lit bar. */
    int findLitRow (int x, int from, int displayScale = 1)
    {
        // The snapshot is taken at the display scale, so the rows found are image rows: row 220
        // becomes 440 at scale 2.
        const auto image = meter.createComponentSnapshot (meter.getLocalBounds(), true,
                                                          static_cast<float> (displayScale));

        for (auto y = from * displayScale; y < image.getHeight(); ++y)
            if (image.getPixelAt (x * displayScale, y).getSaturation() > 0.5f)
                return y;

        // A column without a lit pixel gives the height of the image, one past its last row.
        return image.getHeight();
    }

    void pressAt (int y)
    {
        const juce::Point position (30.0f, static_cast<float> (y));
        meter.mouseDown ({ juce::Desktop::getInstance().getMainMouseSource(),
                           position,
                           {},
                           0.0f,
                           0.0f,
                           0.0f,
                           0.0f,
                           0.0f,
                           &meter,
                           &meter,
                           {},
                           position,
                           {},
                           1,
                           false });
    }

    VerdantineLookAndFeel lookAndFeel { nullptr };
    ManagedTimerSource timerSource { 0 };
    DisplayChannelDB peak { 1, 1, 0.0f }, average { 1, 1, 0.0f };
    // Declared last, so that the look-and-feel, the timer source and the histories it was given
    // exist before it and outlive it.
    TickMeter meter { TickMeter::Layout::scaleOnLeft, 0.75f, timerSource, nullptr };
};
} // namespace

TEST (MeterScale, PutsLevelsOnEvenRowsBetweenItsTicks)
{
    const MeterScale scale (507, 1.0f);

    // Levels between ticks are interpolated: -0.5 dB falls on 56, midway between 38 and 74. -32 dB
    // lies midway between 342 and 424, at 383, and goes to the even row 384. -64 dB lands at 508,
    // already below a meter 507 rows high.
    const std::pair<float, int> rows[] {
        { 1.0f, 2 },     { 0.02f, 38 },   { 0.0f, 38 },    { -0.5f, 56 },   { -1.0f, 74 },
        { -3.0f, 120 },  { -6.0f, 178 },  { -9.0f, 220 },  { -12.0f, 260 }, { -24.0f, 342 },
        { -32.0f, 384 }, { -40.0f, 424 }, { -60.0f, 472 }, { -62.0f, 490 }, { -64.0f, 508 },
    };

    for (const auto& [decibels, row] : rows)
        EXPECT_EQ (scale.getRowOf (decibels), row) << decibels << " dB";

    EXPECT_EQ (MeterScale (1014, 2.0f).getZeroRow(), 77);
}

TEST (MeterDisplayBase, ALookCoversWhatIsNewAndContinuesAcrossTheEndOfTheRing)
{
    DisplayChannelDB history (4, 1, toAmplitude (-50.0f));
    // Each reader remembers how far its own looks have got, so the minimum and the maximum need
    // one each; sharing one would leave the second look nothing new.
    int minimumReader = 0, maximumReader = 0;

    const auto look = [&] (std::initializer_list<float> levels)
    {
        for (const auto level : levels)
            history.push (toAmplitude (level));

        return std::pair (
            juce::roundToInt (MeterDisplayBase::minOfNewEntries (history, minimumReader)),
            juce::roundToInt (MeterDisplayBase::maxOfNewEntries (history, maximumReader)));
    };

    EXPECT_EQ (look ({ -10.0f, -20.0f, -70.0f }), std::pair (-50, -10));
    // A look with nothing new falls back on the newest entry instead of returning the floor.
    EXPECT_EQ (look ({}), std::pair (-20, -20));
    EXPECT_EQ (look ({ -5.0f, -30.0f }), std::pair (-70, -20));
    EXPECT_EQ (look ({}), std::pair (-70, -5));

    // A history without entries has no mean, and the floor is expected in its place.
    const DisplayChannelDB empty (0, 1, 1.0f);
    EXPECT_EQ (MeterDisplayBase::meanOfNewEntries (empty, minimumReader),
               DisplayChannelDB::floorDb);
}

TEST_F (TickMeterTest, HoldsThePeakAndFollowsTheAverage)
{
    struct Case
    {
        float peakDb, averageDb;
        juce::String peakText, averageText;
    };

    // The cases run on one meter, in this order. The peak stays at -6.0 while -30 passes, but the
    // average follows at once. The first two rows enclose the limits of -80 and -65 dB below which
    // minus infinity is shown, and values that round to zero lose their minus sign.
    const Case cases[] {
        { -80.1f, -65.1f, minusInfinity, minusInfinity },
        { -79.9f, -64.9f, "-79.9", "-65" },
        { -6.04f, -12.4f, "-6.0", "-12" },
        { -30.0f, -40.6f, "-6.0", "-41" },
        { -0.04f, -0.4f, "0.0", "0" },
        { 3.26f, -90.0f, "3.3", minusInfinity },
    };

    for (const auto& [peakDb, averageDb, peakText, averageText] : cases)
    {
        show (peakDb, averageDb);
        EXPECT_THAT (getReadOuts(), ElementsAre (peakText, averageText));
    }
}

TEST_F (TickMeterTest, DrawsItsBarsUpToTheLevelAtEveryDisplayScale)
{
    show (-9.0f, -32.0f);

    // Going back to scale 1 shows that nothing drawn for scale 2 is kept.
    for (const auto displayScale : { 1, 2, 1 })
    {
        EXPECT_EQ (findLitRow (peakBarX, overRow, displayScale), 220 * displayScale);
        EXPECT_EQ (findLitRow (peakBarX, 221, displayScale), 222 * displayScale)
            << "a stripe's gap";
        EXPECT_EQ (findLitRow (averageBarX, 383, displayScale), 384 * displayScale);
        EXPECT_EQ (findLitRow (averageBarX, 385, displayScale), 385 * displayScale) << "no stripes";
    }

    show (-64.0f, -64.0f);
    // At -64 dB the bar would begin below the bottom edge, so at most the very last row may be
    // lit.
    EXPECT_GE (findLitRow (averageBarX, overRow), meter.getHeight() - 1);
}

TEST_F (TickMeterTest, KeepsAnOverloadLitUntilTheHeaderIsClicked)
{
    const auto getPeakColour = [&]
    { return findAll<juce::Label> (meter).front()->findColour (juce::Label::textColourId); };

    show (0.0f, -20.0f);
    // Exactly 0 dB is not an overload yet: the bar ends at its own row and the two above it stay
    // dark.
    EXPECT_EQ (findLitRow (peakBarX, overRow), zeroRow);

    show (std::numeric_limits<float>::infinity(), 6.0f);
    EXPECT_EQ (findLitRow (averageBarX, overRow), overRow);

    show (-9.0f, -20.0f);
    // Row 41 is just below the header, so this click must change nothing; row 40, clicked further
    // down, still belongs to it.
    pressAt (zeroRow + 3);
    EXPECT_EQ (findLitRow (peakBarX, overRow), overRow);
    EXPECT_EQ (getPeakColour(), lookAndFeel.findColour (VerdantineLookAndFeel::meterClipColourId));

    pressAt (zeroRow + 2);
    // The click clears the held peak along with the overload, so bar and text return to the
    // current -9 dB at row 220.
    EXPECT_EQ (findLitRow (peakBarX, overRow), 220);
    EXPECT_THAT (getReadOuts(), ElementsAre ("-9.0", "-20"));
    EXPECT_EQ (getPeakColour(), lookAndFeel.findColour (VerdantineLookAndFeel::foregroundColourId));
}
