/*
 * Draws a button from colours looked up at paint time, with either an icon or a line of text as
 * its content. paintButton chooses between the resting look and the pressed or lit one, then hands
 * the colours to drawContent, which calls the overridable drawButtonText only when there is no
 * icon. Painting goes into a cached image, so the setters have to ask for a repaint before a
 * change can show.
 */
#include "editor/widgets/FilledButton.h"

namespace
{
/** Around an icon, as a proportion of the side of the button that limits its size. */
constexpr float iconMargin = 0.1f;
} // namespace

FilledButton::FilledButton (const juce::String& buttonText, UiScale scale)
    : FilledButton (buttonText, {}, scale, true)
{
}

FilledButton::FilledButton (const juce::String& buttonText,
                            RecolouredSvg buttonIcon,
                            UiScale scale,
                            bool showCornerMarks)
    : juce::Button (buttonText),
      uiScale (scale),
      icon (std::move (buttonIcon)),
      cornerMarks (showCornerMarks)
{
    setBufferedToImage (true);
    setWantsKeyboardFocus (false);
}

void FilledButton::setLit (bool shouldBeLit)
{
    if (std::exchange (lit, shouldBeLit) != shouldBeLit)
        repaint();
}

void FilledButton::setFillOpacity (float opacity)
{
    fillOpacity = opacity;
    repaint();
}

void FilledButton::setFontHeight (float height)
{
    fontHeight = height;
    repaint();
}

void FilledButton::setFont (const juce::Font& font)
{
    // A default-constructed font serves as the signal to clear the override, after which
    // drawContent falls back to the look-and-feel's font at the scaled height.
    fontOverride = font != juce::Font() ? std::optional (font) : std::nullopt;
    repaint();
}

void FilledButton::paintButton (juce::Graphics& g, bool /*isOver*/, bool isDown)
{
    const auto faceColour = findColour (juce::ToggleButton::tickDisabledColourId);
    const auto markColour = findColour (juce::ToggleButton::tickColourId);
    const auto textColour = findColour (juce::ToggleButton::textColourId);

    drawing::fillFace (g, getWidth(), getHeight(), faceColour.withMultipliedAlpha (fillOpacity));

    if (isDown || lit)
    {
        // Covers the face painted above, so the content switches to the face colour to stand out.
        // This branch returns before the dimming, so a lit button keeps its full colours even when
        // disabled.
        g.fillAll (markColour);
        drawContent (g, faceColour, faceColour);
        g.setColour (textColour);
        g.drawRect (getLocalBounds());
        return;
    }

    const auto dimmed = [this] (juce::Colour colour)
    { return isEnabled() ? colour : colour.withAlpha (drawing::dimmedAlpha); };

    drawContent (g, dimmed (textColour), textColour);

    if (cornerMarks)
        drawing::stroke (g, drawing::cornerBrackets (getWidth(), getHeight()), dimmed (markColour));
}

void FilledButton::drawButtonText (juce::Graphics& g)
{
    g.drawText (getButtonText(), getLocalBounds(), juce::Justification::centred, true);
}

void FilledButton::drawContent (juce::Graphics& g, juce::Colour textColour, juce::Colour iconColour)
{
    if (icon.isEmpty())
    {
        g.setColour (textColour);
        g.setFont (fontOverride.value_or (
            getLookAndFeel().getAlertWindowFont().withHeight (uiScale.scaled (fontHeight))));
        drawButtonText (g);
        return;
    }

    const auto bounds = getLocalBounds().toFloat();
    const auto artwork = icon.getBounds();
    // Compares the two aspect ratios by cross-multiplication, which avoids dividing by a zero
    // height. Artwork of 20 x 10 in a 60 x 40 button gives 800 > 600, so the width limits it and
    // the margin is 6 on each side.
    const auto isLimitedByWidth =
        artwork.getWidth() * bounds.getHeight() > bounds.getWidth() * artwork.getHeight();
    const auto limitingSide = isLimitedByWidth ? bounds.getWidth() : bounds.getHeight();

    icon.draw (g, bounds.reduced (iconMargin * limitingSide), iconColour);
}
