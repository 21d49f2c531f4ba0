/*
 * Draws two crossing diagonals in a centred square, slightly thicker while the mouse is over the
 * button.
 */
#include "editor/widgets/VerdantineExitButton.h"

#include "editor/style/Drawing.h"

VerdantineExitButton::VerdantineExitButton (int baseInset, UiScale scale)
    : juce::Button ("EXIT"),
      inset (baseInset),
      uiScale (scale)
{
}

void VerdantineExitButton::paintButton (juce::Graphics& g, bool isOver, bool /*isDown*/)
{
    const auto room = static_cast<float> (juce::jmin (getWidth(), getHeight()));
    // The inset comes off both sides: with 20 pixels of room and an inset of 4 at scale 1, the
    // cross is 12 wide.
    const auto side = static_cast<int> (room - uiScale.scaled (2.0f * static_cast<float> (inset)));
    const auto square = getLocalBounds().withSizeKeepingCentre (side, side).toFloat();

    auto cross = drawing::polyline ({ square.getBottomLeft(), square.getTopRight() });
    cross.addPath (drawing::polyline ({ square.getBottomRight(), square.getTopLeft() }));

    drawing::stroke (g, cross, findColour (juce::ToggleButton::textColourId), isOver ? 1.5f : 1.0f);
}
