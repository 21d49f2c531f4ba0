/*
 * Sends a hand-made wheel event straight to a chip inside a tag bag and checks that the scrolling
 * panel around the bag moves.
 */
#include "browser/widgets/TagComponent.h"
#include "tests/helpers/editor/Components.h"

#include <gtest/gtest.h>

namespace
{
void turnWheelDownOver (juce::Component& target)
{
    using Source = juce::MouseInputSource;
    const auto now = juce::Time::getCurrentTime();
    const juce::MouseEvent event (juce::Desktop::getInstance().getMainMouseSource(), {}, {},
                                  Source::defaultPressure, Source::defaultOrientation,
                                  Source::defaultRotation, Source::defaultTiltX,
                                  Source::defaultTiltY, &target, &target, now, {}, now, 0, false);

    juce::MouseWheelDetails wheel {};
    // A negative vertical delta turns the wheel downwards, which raises the viewport's y position.
    wheel.deltaY = -0.2f;
    target.mouseWheelMove (event, wheel);
}
} // namespace

TEST (TagBag, TheWheelOverItsChipsScrollsThePanelAroundIt)
{
    VerticalViewport panel;
    panel.setSize (200, 50);
    // Content of 500 pixels in a panel of 50 leaves 450 to scroll; if it fitted, the position
    // would stay at 0 whatever the wheel did.
    panel.getContent().setSize (200, 500);

    TagBag bag (UiScale(), TagBag::Layout::wrapping, true, false);
    panel.getContent().addAndMakeVisible (bag);
    bag.addTag ({ .text = "Drums" }, true);
    bag.fitRowsInto (0, 0, 200);

    turnWheelDownOver (findShown<TagBag::TagComponent> (bag));
    EXPECT_GT (panel.getViewPositionY(), 0);
}
