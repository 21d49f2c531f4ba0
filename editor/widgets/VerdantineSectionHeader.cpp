/*
 * Draws a title between two horizontal rules, all in the label's text colour, with the long rule
 * taking whatever width the text leaves.
 */
#include "editor/widgets/VerdantineSectionHeader.h"

VerdantineSectionHeader::VerdantineSectionHeader (UiScale scale,
                                                  const juce::String& name,
                                                  const juce::String& text)
    : VerdantineLabel (name, text, scale)
{
}

void VerdantineSectionHeader::paint (juce::Graphics& g)
{
    constexpr float shortRuleLength = 12.0f, gap = 2.0f;

    const auto bounds = getLocalBounds().toFloat();
    // Measured in the font that draws it. The text starts at 12 + 2 = 14; if it is 60 wide, it
    // ends at 74 and the long rule starts at 76.
    const auto textArea =
        bounds.withX (shortRuleLength + gap).withWidth (getFont().getStringWidthFloat (getText()));
    const auto longRuleY = std::floor (bounds.getCentreY());

    g.setColour (findColour (textColourId));
    g.setFont (getFont());
    g.drawLine (0.0f, bounds.getCentreY(), shortRuleLength, bounds.getCentreY());
    g.drawText (getText(), textArea, juce::Justification::centred, true);
    g.drawLine (textArea.getRight() + gap, longRuleY, bounds.getRight(), longRuleY);
}
