#include "editor/widgets/VerdantineComboBoxLabel.h"

VerdantineComboBoxLabel::VerdantineComboBoxLabel (UiScale scale) : VerdantineLabel ({}, {}, scale)
{
}

void VerdantineComboBoxLabel::paint (juce::Graphics& g)
{
    constexpr int minimumIndent = 3;

    // An indent as wide as the arrow on the other side centres the text; long text eats into it.
    const auto arrowWidth = getHeight() - minimumIndent;
    const auto spareWidth = getWidth() - getFont().getStringWidth (getText());
    const auto indent = juce::jmax (minimumIndent, juce::jmin (spareWidth, arrowWidth));

    g.setColour (findColour (textColourId));
    drawFittedText (g, getDrawnFont(), getLocalBounds().withTrimmedLeft (indent),
                    juce::Justification::centred);
}
