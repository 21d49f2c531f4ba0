/*
 * Feeds known amplitudes into a channel history and checks which pixels the software-painted
 * waveform covers. Data goes from the history into the display at a timer tick and from there into
 * a snapshot, so each test pushes first and calls paint() afterwards. The curve of the range is
 * tested by itself, without a display.
 */
#include "dsp/meters/DisplayChannelDB.h"
#include "editor/displays/WaveformDisplayOGL.h"
#include "editor/widgets/VerdantineContext.h"
#include "processor/parameters/SettingsParameters.h"
#include "tests/helpers/Screen.h"

#include <gtest/gtest.h>

namespace
{
/** One red line on a scale of a pixel per decibel, with an entry every four pixels. */
class WaveformDisplayTest : public testing::Test
{
protected:
    WaveformDisplayTest()
    {
        display.setSize (256, 100);
        display.setRange (-100.0f, 0.0f);
        display.addChannel (&history, juce::Colours::red, {}, WaveformDisplayOGL::Value::mean);
    }

    void append (int numEntries, float amplitude)
    {
        for (int i = 0; i < numEntries; ++i)
            history.push (amplitude);
    }

    juce::Image paint()
    {
        // The tick is made by hand, so the display takes in the pushed entries and the current
        // settings before the snapshot, with no message loop running.
        timerSource.timerCallback();
        return display.createComponentSnapshot (display.getLocalBounds());
    }

    ParameterList parameters;
    SettingsParameters settings = SettingsParameters::create (true, parameters);
    ManagedTimerSource timerSource { 0 };
    VerdantineContext context { .timerSource = &timerSource,
                                .showMeters = settings.showMeters,
                                .meterBrightness = settings.meterBrightness };
    // The display reads this history through a pointer, so it must be declared first and destroyed
    // last. It starts out filled with 0.1, which is -20 dB, so a line lies at row 20 even before
    // anything is appended.
    DisplayChannelDB history { 64, 1, 0.1f };
    WaveformDisplayOGL display { context };
};
} // namespace

TEST (WaveformRange, GivesTheLoudEndMoreRoomAsItsCurveRises)
{
    const WaveformRange curved (-100.0f, 12.0f, 0.96f);

    for (const auto& [decibels, fraction] : { std::pair (12.0f, 1.0),
                                              { 0.0f, 0.51 },
                                              { -6.0f, 0.36 },
                                              { -20.0f, 0.16 },
                                              { -144.0f, 0.0 } })
        EXPECT_NEAR (curved.getHeightFraction (decibels), fraction, 0.005) << decibels << " dB";

    // Without a curve the scale is linear: (-44 + 100) / 112 = 0.5.
    EXPECT_FLOAT_EQ (WaveformRange (-100.0f, 12.0f, 0.0f).getHeightFraction (-44.0f), 0.5f);
}

TEST_F (WaveformDisplayTest, DrawsFromTheOldestEntryToTheNewestAndJoinsTheSteps)
{
    // 87 entries go into 64 places, so the 23 oldest drop out. That leaves 47 at -20 dB and 17 at
    // -60 dB, with the step near x = 47 * 4 = 188.
    append (70, 0.1f);
    append (17, 0.001f);

    const auto image = paint();
    const auto rowsAt = [&] (int x) {
        return findColour (image, { x, 0, 1, 100 }, juce::Colours::red).getVerticalRange();
    };

    EXPECT_EQ (rowsAt (20), juce::Range (20, 22));
    EXPECT_EQ (rowsAt (194), juce::Range (20, 60));
    EXPECT_EQ (rowsAt (250), juce::Range (60, 62));
}

TEST_F (WaveformDisplayTest, FollowsTheMeterSettingsAtTheNextTick)
{
    struct Case
    {
        bool show;
        float brightnessPercent, alpha;
    };

    // At the left edge the line is covered only once.
    for (const auto& [show, brightnessPercent, alpha] : { Case { true, 100.0f, 1.0f },
                                                          { false, 100.0f, 0.0f },
                                                          { true, 50.0f, 0.5f },
                                                          { true, 0.0f, 0.0f } })
    {
        settings.showMeters->setValue (show ? 1.0f : 0.0f);
        settings.meterBrightness->setValue (
            settings.meterBrightness->convertTo0to1 (brightnessPercent));
        // Row 21 is the second of the two rows that the line at -20 dB covers.
        EXPECT_NEAR (paint().getPixelAt (5, 21).getFloatAlpha(), alpha, 0.02f) << brightnessPercent;
    }
}

TEST_F (WaveformDisplayTest, RefusesAHistoryThatIsTooLong)
{
    const DisplayChannelDB tooLong (65536, 1, 1.0f);

    EXPECT_EQ (display.addChannel (&tooLong, {}, {}, WaveformDisplayOGL::Value::mean),
               WaveformDisplayOGL::notAdded);
    // Index 1 would have been the refused channel; index 0 is the one from the fixture.
    EXPECT_FALSE (display.removeChannel (1));
    EXPECT_TRUE (display.removeChannel (0));
    EXPECT_TRUE (paint().getPixelAt (5, 21).isTransparent());
}
