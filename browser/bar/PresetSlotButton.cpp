/*
 * Draws the two slot letters piece by piece, so that each can have its own strength.
 */
#include "browser/bar/PresetSlotButton.h"

void PresetSlotButton::setActiveSlot (int slot)
{
    if (std::exchange (activeSlot, slot) != slot)
        repaint();
}

void PresetSlotButton::drawButtonText (juce::Graphics& g)
{
    const auto font = g.getCurrentFont();
    // Measures the whole text once to centre it; each piece then moves `x` on by its own width.
    auto x = (getWidth() - font.getStringWidth ("A / B")) / 2;

    const auto drawPiece = [&] (const juce::String& piece, bool isActive)
    {
        g.setColour (
            findColour (juce::ToggleButton::textColourId).withAlpha (drawing::alphaFor (isActive)));
        g.drawText (piece, getLocalBounds().withLeft (x), juce::Justification::centredLeft, true);
        x += font.getStringWidth (piece);
    };

    drawPiece ("A", activeSlot == 0);
    drawPiece (" / ", false);
    drawPiece ("B", activeSlot == 1);
}
