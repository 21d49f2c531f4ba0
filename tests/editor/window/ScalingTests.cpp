/*
 * Checks the step from one scale factor to the editor's pixel size and back. The first two tests
 * use WindowScaling by itself, for the limits of a display and for rounding. The others open a
 * real editor through EditorFixture and change its size from three sides: the `uiscale` parameter,
 * a restored state and a direct setSize. Size and parameter must agree afterwards, though a change
 * may need the message loop to run before it shows.
 */
#include "editor/window/WindowScaling.h"
#include "tests/helpers/editor/EditorFixture.h"

#include <gtest/gtest.h>

namespace
{
// The expected numbers below follow from this: 900 x 612 at scale 1, so 450 x 306 at 0.5 and 3600
// x 2448 at 4.
const WindowScaling scaling { 900, 612, { 0.5f, 4.0f } };

juce::Displays::Display makeDisplay (int width, int height, double dpi)
{
    juce::Displays::Display display {};
    display.userArea = { width, height };
    display.dpi = dpi;
    return display;
}

juce::String sizeOf (const juce::Component& component)
{
    return juce::String (component.getWidth()) + "x" + juce::String (component.getHeight());
}
} // namespace

TEST (WindowScaling, FitsTheDisplay)
{
    struct Case
    {
        juce::Displays::Display display;
        juce::Rectangle<int> largestAtOpening, largestByDragging;
    };

    // A window gets at most 85% of the display's height: 1080 * 0.85 = 918, which is scale 1.5 and
    // so 1350 wide. 144 dpi divides that scale by 1.5, but 72 dpi does not raise it. The opening
    // size may leave the range of scales (5400 is scale 6, 300 a third), whereas dragging stops at
    // 3600 x 2448 and its maximum never falls below the minimum of 450 x 306.
    for (const auto& [display, atOpening, byDragging] :
         { Case { makeDisplay (1920, 1080, 96.0), { 1350, 918 }, { 1920, 918 } },
           Case { makeDisplay (1920, 1080, 144.0), { 900, 612 }, { 1920, 918 } },
           Case { makeDisplay (1920, 1080, 72.0), { 1350, 918 }, { 1920, 918 } },
           Case { makeDisplay (1080, 1920, 96.0), { 1080, 734 }, { 1080, 1632 } },
           Case { makeDisplay (7680, 4320, 96.0), { 5400, 3672 }, { 3600, 2448 } },
           Case { makeDisplay (320, 240, 96.0), { 300, 204 }, { 450, 306 } } })
    {
        SCOPED_TRACE (display.userArea.toString() + " at " + juce::String (display.dpi));
        EXPECT_EQ (scaling.getBoundsAt (scaling.getLargestInitialScale (display)), atOpening);

        juce::ComponentBoundsConstrainer limits;
        scaling.constrain (limits, &display);
        EXPECT_EQ (juce::Rectangle (limits.getMinimumWidth(), limits.getMinimumHeight()),
                   juce::Rectangle (450, 306));
        EXPECT_EQ (juce::Rectangle (limits.getMaximumWidth(), limits.getMaximumHeight()),
                   byDragging);
        // The maximum width and height are separate bounds, and 1920 x 918 is not in proportion
        // itself, so the ratio has to be fixed too.
        EXPECT_DOUBLE_EQ (limits.getFixedAspectRatio(), 900.0 / 612.0);
    }
}

TEST (WindowScaling, EveryWidthSurvivesTheParameterAndASavedState)
{
    const EditorFixture fixture;
    auto& processor = fixture.getProcessor();
    auto& uiScale = *processor.getSettings().uiScale;

    for (int width = 450; width <= 3600; ++width)
    {
        // A ratio such as 463 / 900 has no exact binary form, so the way back to pixels must round
        // to the same width.
        uiScale.setPlainValueNotifyingHost (scaling.getScaleOfWidth (width));
        ASSERT_EQ (scaling.getBoundsAt (uiScale.get()).getWidth(), width);

        // Goes through JSON text, not just the var, so that digits lost in printing would show.
        processor.setProcessorState (
            juce::JSON::parse (juce::JSON::toString (processor.getProcessorState())), false, false);
        ASSERT_EQ (scaling.getBoundsAt (uiScale.get()).getWidth(), width);
    }
}

TEST (EditorScaling, OpensNoLargerThanTheDisplayButObeysTheHostAfterwards)
{
    EditorFixture fixture ({ .scale = 4.0f });
    auto& editor = fixture.open();
    const auto& display = *juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();

    EXPECT_LE (editor.getHeight(), display.userArea.getHeight() * 0.85);
    // The parameter must hold the scale that was really used, not the 4.0 that was asked for.
    EXPECT_NEAR (fixture.getParameter ("uiscale").get(), editor.getWidth() / 900.0, 1.0e-6);

    fixture.setScale (3.0f);
    EXPECT_EQ (sizeOf (editor), "2700x1836");
    // The page gets what is left below the top 96 pixels: 1836 - 96 = 1740.
    EXPECT_EQ (editor.getCurrentPage()->getBounds(), juce::Rectangle (0, 96, 2700, 1740));
    EXPECT_EQ (findShown<VerdantineResizableCornerComponent> (editor).getBounds(),
               juce::Rectangle (2674, 1810, 26, 26));
}

TEST (EditorScaling, DoesNotCreepOverRestoresAndReopenings)
{
    EditorFixture fixture;
    auto& processor = fixture.getProcessor();
    fixture.open();

    for (const auto width : { 463, 901, 1111, 1279 })
    {
        // As the resize corner does it; the height may then settle, once.
        fixture.getEditor().setSize (width, juce::roundToInt (width * 612.0 / 900.0));
        // Integer division rounds down where setSize above rounds to nearest: 463 * 612 / 900 is
        // 314.84, so the height is set to 315 and must settle at 314.
        const auto expected = juce::String (width) + "x" + juce::String (width * 612 / 900);

        // A single pixel lost per restore would add up over the rounds.
        for (int round = 0; round < 3; ++round)
        {
            juce::MemoryBlock state;
            processor.getStateInformation (state);
            // Moves the editor to 1800, a width not in the list, so that the restore has a visible
            // change to make.
            fixture.setScale (2.0f);

            processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
            ASSERT_TRUE (pumpUntil ([&] { return fixture.getEditor().getWidth() != 1800; }));
            // Lets any later correction of the size arrive before it is compared.
            pumpPendingMessages();
            EXPECT_EQ (sizeOf (fixture.getEditor()), expected);
        }

        EXPECT_EQ (sizeOf (fixture.open()), expected);
    }
}

TEST (EditorScaling, APageChangeDoesNotUndoAScaleThatIsOnItsWay)
{
    EditorFixture fixture;
    auto& editor = fixture.open();

    fixture.setParameter ("uiscale", 1.5f);
    // Comes before any wait for the new size: a page change that wrote the old width back would
    // reset the parameter to 1.
    editor.showMainPage();

    ASSERT_FLOAT_EQ (fixture.getParameter ("uiscale").get(), 1.5f);
    EXPECT_TRUE (pumpUntil ([&] { return editor.getWidth() == 1350; }));
}

TEST (EditorScaling, SurvivesAHostThatShrinksItToAPoint)
{
    EditorFixture fixture ({ .tutorialSeen = false, .scale = 1.5f });
    auto& editor = fixture.open();

    // Taken at its word, this width would store a scale of 1 / 900.
    editor.setSize (1, 1);
    EXPECT_FLOAT_EQ (fixture.getParameter ("uiscale").get(), 1.5f);

    fixture.tick();
    EXPECT_EQ (sizeOf (editor), "1350x918");
    EXPECT_TRUE (isReachable (findShown<juce::Button> (editor, "Exit")));
}
