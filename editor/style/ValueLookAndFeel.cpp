/*
 * Uses the display typeface for labels, menus and combo boxes, and puts a background behind the
 * combo box frame that the base class draws.
 */
#include "editor/style/ValueLookAndFeel.h"

#include "editor/style/Fonts.h"

namespace
{
constexpr float menuFontHeight = 18.0f;
constexpr float comboBoxFontHeight = 14.0f;
} // namespace

// Only the height of the label's own font counts, and at most the label's height: a font of 20 in
// a label 16 high becomes 16.
juce::Font ValueLookAndFeel::getLabelFont (juce::Label& label)
{
    return fonts::display (
        juce::jmin (static_cast<float> (label.getHeight()), label.getFont().getHeight()));
}

juce::Font ValueLookAndFeel::getPopupMenuFont()
{
    return fonts::display (menuFontHeight);
}

juce::Font ValueLookAndFeel::getComboBoxFont (juce::ComboBox&)
{
    return fonts::display (comboBoxFontHeight);
}

void ValueLookAndFeel::drawComboBoxFrame (juce::Graphics& g,
                                          int width,
                                          int height,
                                          juce::ComboBox& box)
{
    // The fill covers the whole area, so it has to come before the frame.
    g.fillAll (box.findColour (juce::ComboBox::backgroundColourId));
    BracketLookAndFeel::drawComboBoxFrame (g, width, height, box);
}
