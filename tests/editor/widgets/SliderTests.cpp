/*
 * Checks how knobs and faders answer to dragging, typing, automation and dimming, and what the
 * host hears of it. Mouse events are handed straight to the control, while keys go through a real
 * window to the text editor inside the value label. The fixture logs the host's notifications, and
 * taking that log empties it, so each check covers what happened since the last one. Automated
 * values appear at the next tick, and after a few more the knob's caption returns.
 */
#include "editor/widgets/LabelKnob.h"
#include "editor/widgets/PellucidorMiniLabelKnob.h"
#include "editor/widgets/VerticalVerdantineSlider.h"
#include "tests/editor/widgets/WidgetFixture.h"
#include "tests/helpers/MessageLoop.h"

namespace
{
class SliderTest : public WidgetFixture
{
protected:
    SliderTest()
    {
        knob.setDecimalPlaces (1);
        place (knob, 60, 24);
    }

    juce::TextEditor& startTyping() { return startTyping (knob); }

    // Shows the page in a window and opens the value's text editor with a double click. The label
    // owns that editor and deletes it when the edit ends, so the reference must not be used after
    // a key that confirms or cancels.
    juce::TextEditor& startTyping (VerdantineSliderBase& control)
    {
        page.addToDesktop (0); // a text editor takes the keyboard focus
        control.mouseDoubleClick (mouseAt (control));
        return *control.getValueLabel().getCurrentTextEditor();
    }

    /** Through the window, as the system's keys come, so that the editor's key listeners hear it
        first. The window takes the keys only once the window manager has given it the focus. */
    static void press (juce::TextEditor& editor, int key)
    {
        ASSERT_TRUE (pumpUntil (
            [&]
            {
                editor.grabKeyboardFocus();
                return editor.hasKeyboardFocus (false);
            }));
        editor.getPeer()->handleKeyPress (juce::KeyPress (key));
        pumpPendingMessages();
    }

    juce::String shownText()
    {
        // The value and the caption take turns in the same place, so exactly one of them may be
        // visible.
        EXPECT_NE (knob.getValueLabel().isVisible(), knob.getCaptionLabel().isVisible());
        return (knob.getValueLabel().isVisible() ? knob.getValueLabel() : knob.getCaptionLabel())
            .getText();
    }

    PellucidorMiniLabelKnob knob { mix, context, true };
};

TEST_F (SliderTest, ADragIsOneGesture)
{
    knob.mouseDown (mouseAt (knob));
    knob.mouseDrag (mouseAt (knob, { 0, -25 }));
    // A tick in the middle of the drag must neither end the gesture nor send anything to the host.
    tick();
    knob.mouseDrag (mouseAt (knob, { 0, -50 }));
    knob.mouseUp (mouseAt (knob));
    pumpPendingMessages();

    EXPECT_EQ (takeHostCalls(), "begin set set end");
    // Offsets count from where the drag began: 50 pixels up add 20 to the default of 50.
    EXPECT_NEAR (mix.get(), 70.0f, 1e-3f);
    EXPECT_EQ (shownText(), "70.0%");
}

TEST_F (SliderTest, AGestureEndsWhenTheEditorClosesDuringADrag)
{
    {
        VerticalVerdantineSlider fader (level, ticks, false, &scale);
        place (fader, 100, 200);
        fader.mouseDown (mouseAt (fader));
    }

    EXPECT_EQ (takeHostCalls(), "begin end");
}

TEST_F (SliderTest, AltHoldsTheParameterAtItsDefault)
{
    constexpr auto alt = juce::ModifierKeys::altModifier;
    automate (mix, 80.0f);
    tick();

    knob.mouseDown (mouseAt (knob, {}, alt));
    // The press alone brings 80 back to the default of 50; the drag that follows must not move it.
    EXPECT_EQ (mix.get(), 50.0f);

    knob.mouseDrag (mouseAt (knob, { 0, -40 }, alt));
    knob.mouseUp (mouseAt (knob, {}, alt));
    tick();
    EXPECT_EQ (shownText(), "50.0%");
}

TEST_F (SliderTest, AutomationShowsTheValueForElevenTicksAndIsNotEchoed)
{
    EXPECT_EQ (shownText(), "MIX");

    automate (mix, 12.5f);
    // The first tick notices the change and ten more keep the value on show; the twelfth brings
    // the caption back.
    tick (1 + 10);
    EXPECT_EQ (shownText(), "12.5%");

    tick();
    EXPECT_EQ (shownText(), "MIX");

    pumpPendingMessages();
    // A value that came from the host must not be sent back to it.
    EXPECT_EQ (takeHostCalls(), "");
}

TEST_F (SliderTest, ATypedValueReachesTheHostOnce)
{
    // Input beyond the range is clamped, so "250 %" gives 100, and text without a number reads as
    // 0. Tab confirms just as Return does.
    const struct
    {
        const char* typed;
        int key;
        float value;
        const char* shown;
    } cases[] {
        { "25", juce::KeyPress::returnKey, 25.0f, "25.0%" },
        { "250 %", juce::KeyPress::returnKey, 100.0f, "100.0%" },
        { "loud", juce::KeyPress::returnKey, 0.0f, "0.0%" },
        { "25", juce::KeyPress::tabKey, 25.0f, "25.0%" },
    };

    for (const auto& [typed, key, value, shown] : cases)
    {
        SCOPED_TRACE (typed);
        // None of the typed values equals 33.33, so each round is a real change and must reach the
        // host.
        automate (mix, 33.33f);
        tick();

        auto& editor = startTyping();
        editor.setText (typed, false);
        press (editor, key);

        EXPECT_NEAR (mix.get(), value, 1e-3f);
        EXPECT_EQ (shownText(), shown);
        // Just one "set", with no gesture around it. Taking the calls also clears them for the
        // next round.
        EXPECT_EQ (takeHostCalls(), "set");
    }
}

// Neither the host nor the preset's modified mark may hear of an edit that changes nothing.
TEST_F (SliderTest, AValueConfirmedAsItWasReachesNoOne)
{
    VerticalVerdantineSlider fader (level, ticks, false, &scale);
    place (fader, 100, 200);

    const struct
    {
        VerdantineSliderBase& control;
        VerdantineParameterFloat& parameter;
        // A third of 100 is shown as "33.3%", so reading the untouched text back would change the
        // parameter to 33.3. The typed values differ in form only: "-3.000 dB" is -3, and "-250"
        // is clamped to the -100 that is already there.
        float value;
        const char* typed; // nothing: the text is left as it was shown
        int key;
        const char* shown;
    } cases[] {
        { knob, mix, 50.0f, nullptr, juce::KeyPress::returnKey, "50.0%" },
        { knob, mix, 50.0f, "50", juce::KeyPress::tabKey, "50.0%" },
        { knob, mix, 100.0f / 3.0f, nullptr, juce::KeyPress::returnKey, "33.3%" },
        { knob, mix, 100.0f / 3.0f, nullptr, juce::KeyPress::escapeKey, "33.3%" },
        { fader, level, 0.0f, nullptr, juce::KeyPress::returnKey, "0.00dB" },
        { fader, level, 0.0f, "0", juce::KeyPress::returnKey, "0.00dB" },
        { fader, level, 0.0f, nullptr, juce::KeyPress::escapeKey, "0.00dB" },
        { fader, level, -3.0f, "-3.000 dB", juce::KeyPress::tabKey, "-3.00dB" },
        { fader, level, -100.0f, "-250", juce::KeyPress::returnKey, "-100.00dB" },
    };

    for (const auto& [control, parameter, value, typed, key, shown] : cases)
    {
        SCOPED_TRACE (juce::String (parameter.getName (20)) + " " + (typed ? typed : "as shown"));
        automate (parameter, value);
        tick();

        auto& editor = startTyping (control);

        if (typed != nullptr)
            editor.setText (typed, false);

        press (editor, key);

        EXPECT_EQ (takeHostCalls(), "");
        // Compared exactly, since a value rounded to its shown decimals would pass a loose check.
        EXPECT_EQ (parameter.get(), value);
        EXPECT_FALSE (control.getValueLabel().isBeingEdited());
        EXPECT_EQ (control.getValueLabel().getText(), juce::String (shown));
    }
}

TEST_F (SliderTest, TypingOutlastsAutomationIdlenessAndLayout)
{
    startTyping().setText ("7", false);

    automate (mix, 90.0f);
    // Far more than the eleven ticks after which the caption would otherwise replace the value.
    tick (30);
    knob.setSize (120, 48);

    ASSERT_TRUE (knob.getValueLabel().isBeingEdited());
    EXPECT_TRUE (knob.getValueLabel().isVisible());
    EXPECT_EQ (takeHostCalls(), "");

    press (*knob.getValueLabel().getCurrentTextEditor(), juce::KeyPress::returnKey);
    EXPECT_NEAR (mix.get(), 7.0f, 1e-3f);
}

TEST_F (SliderTest, ADimmedKnobTakesATypedValueAndStaysDimmed)
{
    knob.setActiveLook (false);
    auto& editor = startTyping();
    // JUCE regards a component as disabled when its parent is, so the dimmed knob has to enable
    // its value label for as long as the editor inside it is open.
    EXPECT_TRUE (editor.isEnabled());

    knob.setActiveLook (false); // as a page does at every tick
    EXPECT_TRUE (editor.isEnabled());

    editor.setText ("25", false);
    press (editor, juce::KeyPress::returnKey);
    EXPECT_NEAR (mix.get(), 25.0f, 1e-3f);
    // Once the edit is over the label is disabled again, as the dimmed look wants it.
    EXPECT_FALSE (knob.getValueLabel().isEnabled());
}

TEST_F (SliderTest, AKnobLightsItsTrackClockwiseUpToTheValue)
{
    const auto accent = lookAndFeel.findColour (VerdantineLookAndFeel::accentColourId);
    // Points along the track of the 60 by 24 knob, from the lower left round to the lower right.
    // The last one, at the bottom centre, lies in the gap between the track's ends and stays unlit
    // even at 100.
    const juce::Point<int> clockwise[] { { 7, 22 },  { 1, 12 },  { 20, 1 }, { 40, 1 },
                                         { 58, 12 }, { 52, 22 }, { 30, 22 } };

    for (const auto& [value, expected] :
         { std::pair (0.0f, "......."), std::pair (50.0f, "###...."),
           std::pair (100.0f, "######.") })
    {
        automate (mix, value);
        tick();

        const auto image = render (knob);
        std::string lit;

        for (const auto point : clockwise)
            lit += image.getPixelAt (point.x, point.y) == accent ? '#' : '.';

        EXPECT_EQ (lit, expected) << value;
    }

    knob.setActiveLook (false);
    // The value is still 100, so this point is on the lit part, which dimming makes translucent.
    EXPECT_LT (render (knob).getPixelAt (20, 1).getAlpha(), 220);
    EXPECT_FALSE (knob.getValueLabel().isEnabled());
}

TEST_F (SliderTest, AKnobsValueStaysInProportionInTheSmallestEditor)
{
    automate (scale, 0.5f);
    knob.setSize (30, 11);

    EXPECT_GE (knob.getValueLabel().getDrawnFont().getHeight(), 7.0f);
}

TEST_F (SliderTest, ALabelKnobDropsItsUnitWhenNarrowAndItsTitleWhenIdle)
{
    LabelKnob titled (level, context, true, "GAIN");
    place (titled, 100, 100);
    EXPECT_FALSE (titled.getTitleLabel().isVisible());

    automate (level, -24.0f);
    tick();
    EXPECT_EQ (titled.getValueLabel().getText(), "-24.00dB");

    titled.setSize (44, 100);
    // The resize itself shortens the text, without waiting for a tick.
    EXPECT_EQ (titled.getValueLabel().getText(), "-24.00");

    // Twelve ticks since the change: the caption is back, but the title is still there and leaves
    // one tick later.
    tick (11);
    EXPECT_TRUE (titled.getTitleLabel().isVisible());
    EXPECT_TRUE (titled.getCaptionLabel().isVisible());

    tick();
    EXPECT_FALSE (titled.getTitleLabel().isVisible());
}
} // namespace
