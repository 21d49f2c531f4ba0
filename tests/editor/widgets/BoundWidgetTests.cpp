/*
 * Checks that widgets bound to a parameter stay in step with it both ways. A click or pick must
 * reach the host as one complete gesture, while a change made by the host is taken over at the
 * next tick and sends nothing back. Most tests therefore change a parameter, tick, and then take
 * the host calls or repaints collected since the last take, so leftovers have to be taken before
 * the step under test.
 */
#include "editor/widgets/FilledToggleButton.h"
#include "editor/widgets/LabelKnob.h"
#include "editor/widgets/PellucidorMiniLabelKnob.h"
#include "editor/widgets/VerdantineComboBox.h"
#include "editor/widgets/VerticalSliderMacroComponent.h"
#include "processor/midi/MidiMappingManager.h"
#include "tests/editor/widgets/WidgetFixture.h"
#include "tests/helpers/MessageLoop.h"

namespace
{
using BoundWidgetTest = WidgetFixture;

TEST_F (BoundWidgetTest, ASwitchSendsAClickAsOneGestureAndFollowsTheHostSilently)
{
    FilledToggleButton button (band, ticks, &scale);
    EXPECT_TRUE (button.getToggleState());

    button.triggerClick();
    // JUCE delivers a triggered click as a message, so nothing has happened until the queue is
    // pumped.
    pumpPendingMessages();
    EXPECT_EQ (band.get(), 0.0f);
    EXPECT_EQ (takeHostCalls(), "begin set end");

    band.setValue (1.0f);
    tick();
    // Lets any late reply of the button go out, so that a call echoed to the host would be caught
    // below.
    pumpPendingMessages();
    EXPECT_TRUE (button.getToggleState());
    EXPECT_EQ (takeHostCalls(), "");
}

TEST_F (BoundWidgetTest, ASwitchNeverReadsAParameterWithoutAProcessor)
{
    VerdantineParameterBool loose ("loose", "Loose", true);
    // The parameter belongs to no processor. It is created as true, so a button that read it would
    // be on after the tick.
    const ParameterToggleButton button (loose, ticks);

    tick();
    EXPECT_FALSE (button.getToggleState());
}

TEST_F (BoundWidgetTest, AComboBoxSendsAPickAsOneGestureAndFollowsTheHostSilently)
{
    VerdantineComboBox box (choice, ticks);
    EXPECT_EQ (box.getText(), "A");

    // JUCE reports the pick by a message, so the tick that follows still finds the old value in
    // the parameter and must not put the box back to it.
    box.setSelectedItemIndex (2);
    tick(); // before the pick has been reported
    pumpPendingMessages();
    EXPECT_EQ (choice.getIndex(), 2);
    EXPECT_EQ (takeHostCalls(), "begin set end");

    // The last tick saw the first item, and so will the next, though the box shows the third by
    // now. Comparing the parameter with its value at the last tick would find no change and leave
    // the pick standing.
    automate (choice, 0.0f); // taken back before the next tick
    tick();
    pumpPendingMessages();
    EXPECT_EQ (box.getText(), "A");
    EXPECT_EQ (takeHostCalls(), "");
}

TEST_F (BoundWidgetTest, ATooltipNamesTheControllerOnlyWithAMappingManager)
{
    juce::AudioProcessorGraph anyProcessor;
    MidiMappingManager manager (anyProcessor);

    const auto check = [&manager] (auto&& control)
    {
        control.setTooltip ("Tip");
        // A controller number alone must not change the tip; the manager has to be set as well.
        control.getParameter().setControllerNumber (74);
        EXPECT_EQ (control.getTooltip(), "Tip");

        control.setMidiMappingManager (&manager);
        EXPECT_EQ (control.getTooltip(), "Tip [CC# 74]");

        // A held parameter adds a star after the controller.
        control.getParameter().setHeld (true);
        EXPECT_EQ (control.getTooltip(), "Tip [CC# 74]*");
    };

    check (PellucidorMiniLabelKnob (mix, context, true));
    check (FilledToggleButton (band, ticks, &scale));
}

TEST_F (BoundWidgetTest, ATickRepaintsOnlyAfterAChange)
{
    PellucidorMiniLabelKnob knob (mix, context, true);
    LabelKnob titled (mix, context, true, "MIX");
    // This strip is given two parameters, level and band.
    VerticalSliderMacroComponent strip (level, ticks, 0.75f, &band, false, &scale);
    VerdantineComboBox box (choice, ticks);

    for (auto* widget : std::initializer_list<juce::Component*> { &knob, &titled, &strip, &box })
        place (*widget, 100, 100);

    for (auto* parameter :
         std::initializer_list<VerdantineParameter*> { &mix, &level, &band, &choice })
    {
        SCOPED_TRACE (parameter->paramID);
        // Throws away repaints left from the placing or from the parameter before, so that the
        // next answer belongs to this change.
        std::ignore = takeRepaint();

        parameter->setValue (0.3f);
        tick();
        EXPECT_TRUE (takeRepaint());

        tick (20); // captions come back
        std::ignore = takeRepaint();
        // The first twenty ticks let the captions return and their repaint is dropped; from then
        // on nothing changes, so further ticks must cost no painting.
        tick (20);
        EXPECT_FALSE (takeRepaint());
    }
}

TEST_F (BoundWidgetTest, TheHostsHighlightFramesTheControlUntilItIsTakenBack)
{
    PellucidorMiniLabelKnob knob (mix, context, true);
    FilledToggleButton button (band, ticks, &scale);
    VerdantineComboBox box (choice, ticks);

    const std::pair<juce::Component*, VerdantineParameter*> controls[] { { &knob, &mix },
                                                                         { &button, &band },
                                                                         { &box, &choice } };

    for (const auto& [control, parameter] : controls)
    {
        place (*control, 60, 24);

        for (const auto highlighted : { true, false })
        {
            parameter->setHighlight (highlighted, juce::Colours::blue);
            // Dropped after the highlight is set, so the repaint expected below has to come from
            // the tick.
            std::ignore = takeRepaint();
            tick();

            EXPECT_TRUE (takeRepaint());
            // The control is 24 high, so this is the pixel halfway down its left edge, where a
            // frame has to pass. It must lose the blue again when the highlight ends.
            EXPECT_EQ (render (*control).getPixelAt (0, 12) == juce::Colours::blue, highlighted);
        }
    }
}
} // namespace
