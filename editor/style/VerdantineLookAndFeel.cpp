/*
 * Supplies fonts and drawing for the editor's controls from a colour scheme and a UiScale. Combo
 * box and menu fonts read the scale afresh at each call, while a label's font follows the label's
 * own, cut to fit. Tooltips are measured in getTooltipBounds and painted in drawTooltip through
 * one shared layout function, and placeTooltip decides where they go.
 */
#include "editor/style/VerdantineLookAndFeel.h"

#include "editor/style/Drawing.h"
#include "editor/style/Fonts.h"
#include "editor/style/TooltipPlacement.h"
#include "editor/widgets/VerdantineComboBox.h"
#include "editor/widgets/VerdantineComboBoxLabel.h"

#include <cmath>

namespace
{
// A height at the base size: at a factor of 1.5 the menu font is 21 high.
constexpr float menuFontHeight = 14.0f;

// Measuring and drawing both call this, so a tip's lines break in the same places as when its box
// was sized. A change to the font or the limits here therefore reaches both.
juce::TextLayout layOutTooltip (const juce::String& text, juce::Colour colour)
{
    constexpr float maximumWidth = 400.0f, maximumHeight = 56.0f;

    juce::AttributedString styled;
    styled.setJustification (juce::Justification::centred);
    styled.append (text, fonts::regular (fonts::defaultHeight), colour);

    juce::TextLayout layout;
    // Balanced lines come out at similar lengths, so a long text does not end in one stray word.
    layout.createLayoutWithBalancedLineLengths (styled, maximumWidth, maximumHeight);
    return layout;
}
} // namespace

VerdantineLookAndFeel::VerdantineLookAndFeel (UiScale scale) : uiScale (scale)
{
    // drawScrollbar reads its colours from the scheme, so one is chosen before the object can be
    // used.
    setColourScheme (0);
}

juce::Font VerdantineLookAndFeel::getFontForName (const juce::String& typefaceName,
                                                  const juce::String& style,
                                                  float height)
{
    return fonts::forName (typefaceName, style, height);
}

// Names are compared exactly, case included; a name other than the two tested here gets the
// regular typeface.
juce::Font VerdantineLookAndFeel::getFont (const juce::String& name, float height)
{
    if (name == "Rododeve")
        return fonts::display (height);

    return name == "AvenirBold" ? fonts::bold (height) : fonts::regular (height);
}

// Takes the whole part of the font's height, and at most the label's: 15.8 becomes 15 in a label
// 20 high, and 12 in one 12 high. Typeface and style stay those of the label's font.
juce::Font VerdantineLookAndFeel::getLabelFont (juce::Label& label)
{
    const auto font = label.getFont();
    const auto height =
        juce::jmin (std::trunc (font.getHeight()), static_cast<float> (label.getHeight()));

    return getFontForName (font.getTypefaceName(), font.getTypefaceStyle(), height);
}

juce::Font VerdantineLookAndFeel::getAlertWindowFont()
{
    return fonts::regular (fonts::defaultHeight);
}

// Only a VerdantineComboBox carries a font height of its own; for any other box the cast gives
// null and the default height is used. Either one is a base length, scaled here.
juce::Font VerdantineLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    const auto* ownBox = dynamic_cast<VerdantineComboBox*> (&box);
    const auto height =
        ownBox != nullptr ? ownBox->getFontHeight() : VerdantineComboBox::defaultFontHeight;

    return getAlertWindowFont().withHeight (uiScale.scaled (height));
}

juce::Font VerdantineLookAndFeel::getPopupMenuFont()
{
    return fonts::bold (uiScale.scaled (menuFontHeight));
}

void VerdantineLookAndFeel::drawScrollbar (juce::Graphics& g,
                                           juce::ScrollBar&,
                                           int x,
                                           int y,
                                           int width,
                                           int height,
                                           bool isVertical,
                                           int thumbStart,
                                           int thumbSize,
                                           bool isMouseOver,
                                           bool isMouseDown)
{
    // The track is painted first and the thumb over it. Both are translucent, so they add up: 0.15
    // under 0.35 covers about 0.45 of what lies behind.
    g.setColour (scheme.highlight.withAlpha (0.15f));
    g.fillRect (x, y, width, height);

    g.setColour (scheme.highlight.withAlpha (isMouseOver || isMouseDown ? 0.75f : 0.35f));

    if (isVertical)
        g.fillRect (0, thumbStart, width, thumbSize);
    else
        g.fillRect (thumbStart, 0, thumbSize, height);
}

void VerdantineLookAndFeel::drawToggleButton (juce::Graphics& g,
                                              juce::ToggleButton& button,
                                              bool /*isOver*/,
                                              bool /*isDown*/)
{
    // One colour serves for both colour arguments, and hovering or pressing changes nothing.
    const auto colour = button.findColour (juce::ToggleButton::tickColourId);
    drawing::drawBracketSwitch (g, button.getWidth(), button.getHeight(), button.getToggleState(),
                                colour, colour);
}

void VerdantineLookAndFeel::fillTextEditorBackground (juce::Graphics& g,
                                                      int width,
                                                      int height,
                                                      juce::TextEditor& editor)
{
    constexpr float largestCorner = 5.0f;
    const auto bounds = juce::Rectangle (width, height).toFloat();

    g.setColour (editor.findColour (juce::TextEditor::backgroundColourId));
    // The bounds start at 0, so their centre is half the width and half the height. The radius
    // thus stays within half the shorter side: a wide editor 6 high gets 3, and one 20 high gets
    // the full 5.
    g.fillRoundedRectangle (bounds,
                            juce::jmin (bounds.getCentreX(), bounds.getCentreY(), largestCorner));
}

// Being empty, this override leaves out the outline that the framework would draw, with or without
// focus.
void VerdantineLookAndFeel::drawTextEditorOutline (juce::Graphics&,
                                                   int /*width*/,
                                                   int /*height*/,
                                                   juce::TextEditor&)
{
}

juce::Label* VerdantineLookAndFeel::createComboBoxTextBox (juce::ComboBox&)
{
    // The combo box takes ownership of the label, so the pointer is released to it.
    return std::make_unique<VerdantineComboBoxLabel> (uiScale).release();
}

void VerdantineLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // Leaves room on the right that grows with the box's height: a box of 100 by 20 gets a label
    // 83 wide and 18 high, with 16 pixels free beside it.
    label.setBounds (1, 1, box.getWidth() + 3 - box.getHeight(), box.getHeight() - 2);
    // The font is stored in the label at the scale of this moment; a later change of scale reaches
    // it when this runs again.
    label.setFont (getComboBoxFont (box));
}

juce::Rectangle<int> VerdantineLookAndFeel::getTooltipBounds (const juce::String& text,
                                                              juce::Point<int> screenPosition,
                                                              juce::Rectangle<int> parentArea)
{
    constexpr int horizontalPadding = 10, verticalPadding = 6;

    const auto layout = layOutTooltip (text, findColour (juce::TooltipWindow::textColourId));
    // The padding is for both sides together, and it also takes up the dropped fractions: a layout
    // of 95.6 by 14.2 gives a tip of 105 by 20.
    const juce::Rectangle<int> size (static_cast<int> (layout.getWidth()) + horizontalPadding,
                                     static_cast<int> (layout.getHeight()) + verticalPadding);

    // A tip on the desktop is given the whole screen; one inside a window, that window alone.
    auto window = parentArea;

    // The window under the mouse counts only if it lies wholly inside parentArea. With nothing
    // under the mouse, or a window that reaches past the area, parentArea itself is used.
    if (const auto* under =
            juce::Desktop::getInstance().getMainMouseSource().getComponentUnderMouse())
        if (const auto onScreen = under->getTopLevelComponent()->getScreenBounds();
            parentArea.contains (onScreen))
            window = onScreen;

    return placeTooltip (size, screenPosition, window, parentArea);
}

void VerdantineLookAndFeel::drawTooltip (juce::Graphics& g,
                                         const juce::String& text,
                                         int width,
                                         int height)
{
    const juce::Rectangle bounds (width, height);

    g.fillAll (findColour (juce::TooltipWindow::backgroundColourId));
    g.setColour (findColour (juce::TooltipWindow::outlineColourId));
    g.drawRect (bounds);

    // The text is laid out again, since nothing is kept from getTooltipBounds, and is painted last
    // because fillAll would cover it. Its centred justification shares out the padding around it.
    layOutTooltip (text, findColour (juce::TooltipWindow::textColourId)).draw (g, bounds.toFloat());
}
