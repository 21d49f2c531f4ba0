/*
 * Puts the tip on the side of the pointer that faces the middle of the area, then pushes it into
 * the window and at last into the screen.
 */
#include "editor/style/TooltipPlacement.h"

juce::Rectangle<int> placeTooltip (juce::Rectangle<int> size,
                                   juce::Point<int> pointer,
                                   juce::Rectangle<int> window,
                                   juce::Rectangle<int> screen)
{
    constexpr int horizontalGap = 10, verticalGap = 6;

    auto area = window.getIntersection (screen);

    // A window wholly off the screen leaves no area to aim for, so the screen stands in.
    if (area.isEmpty())
        area = screen;

    // With an area 400 wide and a tip of 100, a pointer at 300 puts the tip at 190 to 290, and a
    // pointer at 50 puts it at 60 to 160.
    const auto x = pointer.x > area.getCentreX() ? pointer.x - (size.getWidth() + horizontalGap)
                                                 : pointer.x + horizontalGap;
    const auto y = pointer.y > area.getCentreY() ? pointer.y - (size.getHeight() + verticalGap)
                                                 : pointer.y + verticalGap;
    auto tip = size.withPosition (x, y);

    // constrainedWithin shrinks what does not fit, so a tip larger than the window skips this step
    // and keeps its size.
    if (size.getWidth() <= area.getWidth() && size.getHeight() <= area.getHeight())
        tip = tip.constrainedWithin (area);

    return tip.constrainedWithin (screen);
}
