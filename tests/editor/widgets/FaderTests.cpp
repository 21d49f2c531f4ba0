/*
 * Checks the vertical and horizontal faders, and the strip that surrounds a fader with title
 * lines, an on switch and two labels. Most cases set a parameter without notification, fire the
 * fixture's timer source by hand, and then read label texts, bounds, fonts and colours. A value
 * set this way has to be followed by a tick before the widget is read. Text fitting and title
 * breaking are checked through direct calls, with no layout at all.
 */
#include "editor/widgets/HorizontalSliderMacroComponent.h"
#include "editor/widgets/VerticalSliderMacroComponent.h"
#include "editor/widgets/VerticalVerdantineSlider.h"
#include "tests/editor/widgets/WidgetFixture.h"
#include "tests/helpers/MessageLoop.h"

namespace
{
using FaderTest = WidgetFixture;
using Bounds = juce::Rectangle<int>;

TEST_F (FaderTest, TheThumbTravelsBetweenTheEndsInEitherDirection)
{
    VerticalVerdantineSlider upright (level, ticks, false, &scale);
    ReversedVerticalVerdantineSlider reversed (level, ticks, false, &scale);
    place (upright, 174, 200);
    place (reversed, 174, 200);

    // Level runs from -100 to 12, so these are its two ends. The label's centre stops 10 pixels
    // short of the fader's edge: 12 puts it at 10 in the upright fader and at 200 - 10 = 190 in
    // the reversed one.
    for (const auto& [value, y] : { std::pair (12.0f, 10), std::pair (-100.0f, 190) })
    {
        automate (level, value);
        tick();

        EXPECT_NEAR (upright.getValueLabel().getBounds().getCentreY(), y, 1);
        EXPECT_NEAR (reversed.getValueLabel().getBounds().getCentreY(), 200 - y, 1);
    }
}

TEST_F (FaderTest, TheValueTextGivesUpItsUnitThenItsDecimalsThenItsDigits)
{
    VerdantineParameterFloat frequency ("f", "f", 0.0f, 20000.0f, 12340.0f, "Hz");
    automate (level, -24.37f);

    const struct
    {
        VerdantineParameter& parameter;
        // Counted in characters: "-24.37dB" needs 8, so at 7 the whole unit goes. At 5 the number
        // is rounded to "-24.4", and at 4 the point goes along with the last decimal. Thousands
        // shrink to "12k" once 12340 no longer fits. Where even that is too long the text is
        // blanks, as many as there is room for, and a negative room gives an empty text.
        int room;
        const char* text;
    } cases[] {
        { level, 8, "-24.37dB" }, { level, 7, "-24.37" },  { level, 6, "-24.37" },
        { level, 5, "-24.4" },    { level, 4, "-24" },     { level, 3, "-24" },
        { level, 2, "  " },       { level, -1, "" },       { frequency, 5, "12340" },
        { frequency, 4, "12k" },  { frequency, 3, "12k" }, { frequency, 2, "  " },
    };

    for (const auto& [parameter, room, text] : cases)
        EXPECT_EQ (
            VerticalVerdantineSlider (parameter, ticks, false, nullptr).getValueTextFitting (room),
            text)
            << room;
}

TEST_F (FaderTest, EveryValueFitsItsThumbAtEveryScale)
{
    for (const auto factor : { 0.5f, 1.0f, 1.3f, 2.0f })
    {
        // The scale is set before the widgets are built and sized, so no later change of scale
        // plays a part here.
        automate (scale, factor);
        const UiScale lengths (&scale);

        VerticalSliderMacroComponent vertical (level, ticks, 0.75f, nullptr, false, &scale);
        HorizontalSliderMacroComponent horizontal (mix, ticks, 0.75f, nullptr, &scale);
        vertical.getFader().setDecimalPlaces (1);
        horizontal.getFader().setDecimalPlaces (0);
        place (vertical, lengths.pixels (174), lengths.pixels (265));
        place (horizontal, lengths.pixels (348), lengths.pixels (56));

        for (auto* fader : { &vertical.getFader(), &horizontal.getFader() })
        {
            // These are normalised values, passed straight to setValue, unlike the plain ones that
            // automate converts. For level, 1 is 12 dB and 0 is -100 dB, which has the longer
            // text.
            for (const auto value : { 1.0f, 0.0f, 0.3f, 0.7f })
            {
                fader->getParameter().setValue (value);
                tick();

                auto& label = fader->getValueLabel();
                SCOPED_TRACE (label.getText() + " at scale " + juce::String (factor));

                // Equality with the full text means that nothing was dropped to make it fit; the
                // next check wants 4 pixels to spare as well.
                EXPECT_EQ (label.getText(), fader->getTextFromValue (value));
                EXPECT_LE (label.getTextWidth(), label.getWidth() - 4);
                // The floor allows for a height rounded down to whole pixels: at scale 1.3, 14
                // becomes 18.2 and 18 is enough.
                EXPECT_GE (label.getDrawnFont().getHeight(), std::floor (14.0f * factor));
                EXPECT_TRUE (fader->getLocalBounds().contains (label.getBounds()));
            }
        }
    }
}

TEST_F (FaderTest, TitleWordsFillTheLinesFromTheBottom)
{
    const struct
    {
        const char* title;
        int numLines;
        // The lines joined by a bar, so three lines show two bars. Each word keeps a space behind
        // it, a quoted phrase counts as one word, and lines without words stay empty at the top:
        // "one" on three lines gives "||one ".
        const char* lines;
    } cases[] {
        { "ATTACK/\nSMACK", 2, "ATTACK/ |SMACK " },
        { "one two three", 2, "one |two three " },
        { "one", 3, "||one " },
        { "\"one two\"  three", 2, "\"one two\" |three " },
        { "", 2, "|" },
    };

    for (const auto& [title, numLines, lines] : cases)
        EXPECT_EQ (
            VerticalSliderMacroComponent::breakIntoLines (title, numLines).joinIntoString ("|"),
            lines);
}

// The strip refers to parameters and the timer source of the base class, which is built before it
// and destroyed after it.
class BandStripTest : public WidgetFixture
{
protected:
    BandStripTest()
    {
        strip.setTitleText ("ATTACK/\nSMACK");
        strip.setNumTitleLines (2);
        strip.getTopLabel().setText ("+12 dB", juce::dontSendNotification);
        place (strip, 174, 265);
    }

    void expectLook (bool active)
    {
        EXPECT_EQ (strip.getFader().hasActiveLook(), active);
        // Dimming halves the opacity. The tolerance covers the 8 bits in which a colour stores its
        // alpha: 0.75 becomes 191 / 255, about 0.749.
        EXPECT_NEAR (strip.getTopLabel().findColour (juce::Label::textColourId).getFloatAlpha(),
                     active ? 0.75f : 0.375f, 0.01f);
    }

    VerticalSliderMacroComponent strip { level, ticks, 0.75f, &band, false, &scale };
};

TEST_F (BandStripTest, LaysOutItsPartsAroundTheCentreLine)
{
    // The middle of the first title line, as 87 is half of 174. The second line is found 15 pixels
    // lower.
    const auto* title = strip.getComponentAt (87, 7);
    ASSERT_NE (dynamic_cast<const VerdantineLabelButton*> (title), nullptr);

    EXPECT_NEAR (title->getBounds().getCentreX(), 87, 1);
    EXPECT_EQ (strip.getComponentAt (87, 22)->getBounds(), title->getBounds().translated (0, 15));
    // The switch's x depends on the width of the title text, so it is left out here and checked
    // against the title's left edge below.
    EXPECT_EQ (strip.getOnSwitch()->getBounds().withX (0), Bounds (0, 3, 11, 11));
    EXPECT_NEAR (strip.getOnSwitch()->getRight(), title->getX() - 2, 1);
    EXPECT_EQ (strip.getFader().getBounds(), Bounds (0, 42, 174, 211));
    // Both labels start 5 pixels right of the centre line, at 87 + 5 = 92. The bottom one begins
    // where the fader ends, at 42 + 211 = 253.
    EXPECT_EQ (strip.getTopLabel().getBounds(),
               Bounds (92, 30, strip.getTopLabel().getTextWidth(), 12));
    EXPECT_EQ (strip.getBottomLabel().getPosition(), juce::Point (92, 253));
}

TEST_F (BandStripTest, ItsTitleGrowsWithTheEditor)
{
    automate (scale, 2.0f);
    // The new size brings the new font height with it, 15 * 2 = 30; no tick is needed.
    strip.setSize (348, 530);

    auto& title = dynamic_cast<VerdantineLabelButton&> (*strip.getComponentAt (174, 15));
    EXPECT_FLOAT_EQ (title.getLabel().getDrawnFont().getHeight(), 30.0f);
}

TEST_F (BandStripTest, DimsWithItsSwitchWhoeverMovesIt)
{
    strip.getOnSwitch()->triggerClick();
    // triggerClick only posts a message, so the click happens here. The strip must dim with the
    // click itself, before any tick.
    pumpPendingMessages();
    expectLook (false);

    tick();
    // The second title line works as a switch too, and turns the band on again.
    dynamic_cast<juce::Button&> (*strip.getComponentAt (87, 22)).triggerClick();
    pumpPendingMessages();
    tick();
    expectLook (true);

    // A host may send values between the ends: 0.5 already counts as on, 0.3 as off.
    for (const auto& [fromHost, active] :
         { std::pair (0.0f, false), std::pair (0.5f, true), std::pair (0.3f, false) })
    {
        band.setValue (fromHost);
        tick();
        expectLook (active);
        EXPECT_EQ (strip.getOnSwitch()->getToggleState(), active);
    }
}

TEST_F (BandStripTest, ItsLabelsFollowTheColourScheme)
{
    lookAndFeel.setColourScheme (1);
    // Passes the change on to the page's children, which is how the strip's labels hear of the new
    // colours.
    page.sendLookAndFeelChange();

    const auto silver = juce::Colour (193, 193, 193);
    EXPECT_EQ (strip.getTopLabel().findColour (juce::Label::textColourId),
               silver.withAlpha (0.75f));
    EXPECT_EQ (strip.getFader().getValueLabel().findColour (juce::Label::textColourId), silver);
    EXPECT_EQ (strip.getFader().getValueLabel().getDrawnFont().getTypefaceName(), "Halcyra");
}
} // namespace
