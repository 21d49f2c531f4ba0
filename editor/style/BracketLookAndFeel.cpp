/*
 * Sizes menu rows and draws combo boxes as a frame plus a chevron. drawComboBox leaves the frame
 * to the virtual drawComboBoxFrame, so a subclass can replace that part and keep the arrow. The
 * constructor installs the fonts before any of this is used.
 */
#include "editor/style/BracketLookAndFeel.h"

#include "editor/style/Drawing.h"
#include "editor/style/Fonts.h"

BracketLookAndFeel::BracketLookAndFeel()
{
    fonts::install();
}

juce::Path BracketLookAndFeel::getTickShape (float height)
{
    // Only the dot grows with the height, while the corners below stay one unit apart: a height of
    // 1 gives a dot across 0.4 of the box.
    const auto diameter = 0.4f * height;

    // The menu scales the shape to fit its tick area; the empty corners keep the dot small.
    juce::Path shape;
    shape.startNewSubPath (-0.5f, -0.5f);
    shape.startNewSubPath (0.5f, 0.5f);
    shape.addEllipse (juce::Rectangle (diameter, diameter).withCentre ({}));
    return shape;
}

void BracketLookAndFeel::getIdealPopupMenuItemSize (const juce::String& text,
                                                    bool isSeparator,
                                                    int standardHeight,
                                                    int& idealWidth,
                                                    int& idealHeight)
{
    constexpr int separatorWidth = 50;
    constexpr int defaultSeparatorHeight = 10;
    constexpr float lineSpacing = 1.5f;

    if (isSeparator)
    {
        idealWidth = separatorWidth;
        // Integer division rounds down, so a standard height of 15 gives 7.
        idealHeight = standardHeight > 0 ? standardHeight / 2 : defaultSeparatorHeight;
        return;
    }

    auto font = getPopupMenuFont();

    if (standardHeight > 0)
    {
        // A standard height of 21 gives a limit of 31.5 for the font and, cut to an integer, a row
        // of 31. A smaller font keeps its size.
        const auto height = lineSpacing * static_cast<float> (standardHeight);
        font.setHeight (juce::jmin (font.getHeight(), height));
        idealHeight = static_cast<int> (height);
    }
    else
    {
        idealHeight = juce::roundToInt (lineSpacing * font.getHeight());
    }

    // Needs the final font and row height, so it comes last. Text 80 wide in a row of 30 asks for
    // 140.
    idealWidth = font.getStringWidth (text) + 2 * idealHeight;
}

void BracketLookAndFeel::drawComboBox (juce::Graphics& g,
                                       int width,
                                       int height,
                                       bool /*isButtonDown*/,
                                       int buttonX,
                                       int buttonY,
                                       int buttonWidth,
                                       int buttonHeight,
                                       juce::ComboBox& box)
{
    drawComboBoxFrame (g, width, height, box);

    const auto button = juce::Rectangle (buttonX, buttonY, buttonWidth, buttonHeight).toFloat();

    // Maps fractions of the button to pixel centres, so the chevron follows the button's size and
    // position.
    const auto at = [&button] (float x, float y)
    {
        const auto point = button.getRelativePoint (x, y);
        return juce::Point (drawing::pixelCentre (point.x), drawing::pixelCentre (point.y));
    };

    const auto chevron =
        drawing::polyline ({ at (0.25f, 0.375f), at (0.5f, 0.625f), at (0.75f, 0.375f) });
    drawing::stroke (g, chevron, box.findColour (juce::ComboBox::arrowColourId), 0.5f);
}

void BracketLookAndFeel::drawComboBoxFrame (juce::Graphics& g,
                                            int width,
                                            int height,
                                            juce::ComboBox& box)
{
    drawing::stroke (g, drawing::cornerBrackets (width, height),
                     box.findColour (juce::ComboBox::outlineColourId));
}
