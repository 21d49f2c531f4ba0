/*
 * Draws a centred text on a solid face, in a rectangle or between four corner marks. The setters
 * only store a value and call repaint; paintButton reads them all when it next draws. The mouse
 * state is ignored, so hovering and pressing look the same.
 */
#include "editor/widgets/SimpleButton.h"

#include "editor/style/Drawing.h"
#include "editor/style/VerdantineLookAndFeel.h"

namespace
{
constexpr float outlineThickness = 2.0f;

juce::Path makeCornerMarks (juce::Rectangle<float> frame)
{
    // Both arms of a mark derive from the height, so a wide button keeps square marks: a frame 30
    // high gets arms of 6.
    const auto arm = 0.2f * frame.getHeight();
    juce::Path marks;

    // The signs of armX and armY must point into the frame, hence negative x at the right and
    // negative y at the bottom.
    const auto addMark = [&] (juce::Point<float> corner, float armX, float armY)
    {
        marks.addPath (drawing::polyline (
            { corner.translated (0.0f, armY), corner, corner.translated (armX, 0.0f) }));
    };

    addMark (frame.getTopLeft(), arm, arm);
    addMark (frame.getTopRight(), -arm, arm);
    addMark (frame.getBottomRight(), -arm, -arm);
    addMark (frame.getBottomLeft(), arm, -arm);
    return marks;
}
} // namespace

SimpleButton::SimpleButton (const juce::String& buttonText, UiScale scale)
    : juce::Button (buttonText),
      uiScale (scale)
{
    // The button is drawn from a cached image, so a setter that changes its look has to call
    // repaint.
    setBufferedToImage (true);
    setWantsKeyboardFocus (false);
}

void SimpleButton::setStyle (Style newStyle)
{
    style = newStyle;
    repaint();
}

void SimpleButton::setFilled (bool shouldBeFilled)
{
    filled = shouldBeFilled;
    repaint();
}

void SimpleButton::setFontHeight (float height)
{
    fontHeight = height;
    repaint();
}

void SimpleButton::paintButton (juce::Graphics& g, bool /*isOver*/, bool /*isDown*/)
{
    const auto bounds = getLocalBounds().toFloat();
    const auto accent = findColour (VerdantineLookAndFeel::accentColourId);

    // The face is the accent colour moved a quarter of the way towards the background.
    if (filled)
        g.fillAll (accent.interpolatedWith (findColour (VerdantineLookAndFeel::backgroundColourId),
                                            0.25f));

    g.setColour (findColour (VerdantineLookAndFeel::foregroundColourId));
    g.setFont (getLookAndFeel().getAlertWindowFont().withHeight (uiScale.scaled (fontHeight)));
    g.drawText (getButtonText(), bounds, juce::Justification::centred, true);

    if (filled)
        return;

    if (style == Style::rectangle)
    {
        g.setColour (accent);
        g.drawRect (bounds, outlineThickness);
    }
    else
    {
        drawing::stroke (g, makeCornerMarks (bounds), accent, outlineThickness);
    }
}
