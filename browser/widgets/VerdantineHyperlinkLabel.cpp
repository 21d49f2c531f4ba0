/*
 * Keeps the full address beside the shorter text that is displayed. The full one is what gets
 * tested and opened, so parameters that are not shown still reach the browser. Underline and hover
 * colour both depend on showsLink().
 */
#include "browser/widgets/VerdantineHyperlinkLabel.h"

#include "editor/style/Drawing.h"
#include "editor/style/VerdantineLookAndFeel.h"
#include "support/Launcher.h"

VerdantineHyperlinkLabel::VerdantineHyperlinkLabel (UiScale scale) : VerdantineLabel ({}, {}, scale)
{
    setInterceptsMouseClicks (true, false);
}

void VerdantineHyperlinkLabel::setURL (const juce::URL& url)
{
    address = url;
    setText (address.toString (false), juce::dontSendNotification);
}

void VerdantineHyperlinkLabel::paint (juce::Graphics& g)
{
    // The underline goes on a local copy, so the label's own font stays as it is.
    auto linkFont = getDrawnFont();
    linkFont.setUnderline (showsLink());

    g.setColour (
        showsLink() && hover
            ? findColour (VerdantineLookAndFeel::accentColourId)
            : findColour (textColourId).withMultipliedAlpha (drawing::alphaFor (isEnabled())));
    drawFittedText (g, linkFont, getLocalBounds(), getJustificationType());
}

void VerdantineHyperlinkLabel::mouseDown (const juce::MouseEvent&)
{
    openWebLink (address.toString (true));
}

bool VerdantineHyperlinkLabel::showsLink() const
{
    // Worked out on each call, so it follows a change of address or of the enabled state without
    // being told.
    return isEnabled() && isWebLink (address.toString (true));
}

void VerdantineHyperlinkLabel::setHover (bool isOver)
{
    hover = isOver;
    repaint();
}
