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
    repaint();
}

void VerdantineHyperlinkLabel::paint (juce::Graphics& g)
{
    // The label's own text stays empty, so this draws only the background and the outline.
    VerdantineLabel::paint (g);

    const auto isLive = hasAddress() && isEnabled();
    auto linkFont = getDrawnFont();
    linkFont.setUnderline (isLive);

    g.setFont (linkFont);
    g.setColour (
        isLive && hover
            ? findColour (VerdantineLookAndFeel::accentColourId)
            : findColour (textColourId).withMultipliedAlpha (drawing::alphaFor (isEnabled())));

    const auto area = getLookAndFeel().getLabelBorderSize (*this).subtractedFrom (getLocalBounds());
    const auto numLines =
        static_cast<int> (static_cast<float> (area.getHeight()) / linkFont.getHeight());
    g.drawFittedText (address.toString (false), area, getJustificationType(),
                      std::max (1, numLines), getMinimumHorizontalScale());
}

void VerdantineHyperlinkLabel::mouseDown (const juce::MouseEvent&)
{
    openWebLink (address.toString (true));
}

void VerdantineHyperlinkLabel::setHover (bool isOver)
{
    hover = isOver;
    repaint();
}
