/*
 * Paints a parameter's on/off state as a block of text, while the base class handles clicks and
 * follows the parameter. Only the toggle state selects the look: hovering and pressing change
 * nothing until the state flips. The off text and the face alpha affect the off look alone.
 * Because painting is cached in an image, each setter requests a repaint.
 */
#include "editor/widgets/FilledToggleButton.h"

FilledToggleButton::FilledToggleButton (VerdantineParameter& boundParameter,
                                        ManagedTimerSource& timerSource,
                                        UiScale scale)
    : ParameterToggleButton (boundParameter, timerSource),
      uiScale (scale)
{
    setBufferedToImage (true);
}

void FilledToggleButton::setFontHeight (float height)
{
    fontHeight = height;
    repaint();
}

void FilledToggleButton::setOffText (const juce::String& newText)
{
    offText = newText;
    repaint();
}

void FilledToggleButton::setFaceAlpha (float alpha)
{
    faceAlpha = alpha;
    repaint();
}

void FilledToggleButton::paintButton (juce::Graphics& g, bool /*isOver*/, bool /*isDown*/)
{
    const auto faceColour = findColour (tickDisabledColourId);

    const auto drawText = [&] (const juce::String& shownText, juce::Colour colour)
    {
        g.setColour (colour);
        g.setFont (getLookAndFeel().getAlertWindowFont().withHeight (uiScale.scaled (fontHeight)));
        g.drawText (shownText, getLocalBounds(), juce::Justification::centred, true);
    };

    if (getToggleState())
    {
        g.fillAll (findColour (tickColourId));
        drawText (getButtonText(), faceColour);
        g.setColour (findColour (textColourId));
        g.drawRect (getLocalBounds());
    }
    else
    {
        drawing::fillFace (g, getWidth(), getHeight(), faceColour.withMultipliedAlpha (faceAlpha));
        // Without an off text both states show the button text, which starts out as the
        // parameter's name from the base constructor.
        drawText (offText.isNotEmpty() ? offText : getButtonText(), findColour (textColourId));
        drawing::stroke (g, drawing::cornerBrackets (getWidth(), getHeight()),
                         findColour (tickColourId));
    }
}
