/*
 * Hovers over a control by the editor's right edge with the real pointer and checks that the
 * tooltip opens within the editor. It needs a desktop and the xdotool program, and the message
 * loop must run for the tip to appear.
 */
#include "editor/window/SharedTooltipWindow.h"
#include "tests/helpers/editor/EditorFixture.h"

#include <gtest/gtest.h>

namespace
{
/** Moves the real pointer, so that the tooltip window follows it as it follows a user's. */
void movePointerTo (juce::Point<int> place)
{
    juce::ChildProcess xdotool;
    ASSERT_TRUE (xdotool.start (juce::StringArray { "xdotool", "mousemove", juce::String (place.x),
                                                    juce::String (place.y) }));
    // Keeps delivering messages while the program runs, instead of blocking the message thread.
    ASSERT_TRUE (pumpUntil ([&] { return ! xdotool.isRunning(); }));
}
} // namespace

#if JUCE_LINUX
TEST (Tooltip, ATipByTheEditorsRightEdgeOpensInsideIt)
{
    EditorFixture fixture;
    auto& editor = fixture.open();
    juce::LookAndFeel_V4 bystander;
    const SharedTooltipWindow share (bystander);
    const auto& tooltip = share.getWindow();

    const auto controls = findAll<juce::Component> (editor);
    const auto output = std::ranges::find (controls, "Output Level", &juce::Component::getName);
    ASSERT_NE (output, controls.end());
    const auto place = (*output)->getScreenBounds().getCentre();
    // Further from the edge, a tip could fit without being moved and the test would show nothing.
    ASSERT_GT (place.x, editor.getScreenBounds().getRight() - 60);

    // Two places, so that the pointer really moves even if it already rested on one of them.
    for (const auto step : { -3, 0 })
        movePointerTo (place.translated (step, 0));

    ASSERT_TRUE (pumpUntil ([&] { return tooltip.isOnDesktop() && tooltip.isVisible(); }));
    EXPECT_TRUE (editor.getScreenBounds().contains (tooltip.getScreenBounds()))
        << tooltip.getScreenBounds().toString();
}
#endif
