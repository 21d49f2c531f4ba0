/*
 * Draws a label's background, text and outline itself, dimmed while disabled, and keeps the font
 * height in proportion to the UI scale. setFontHeight stores the unscaled height, and resized
 * applies it again, so a change of scale takes effect at the next layout. Painting and measuring
 * both use getDrawnFont, so that the measured width matches what is seen.
 */
#include "editor/widgets/VerdantineLabel.h"

#include "editor/style/Drawing.h"

VerdantineLabel::VerdantineLabel (const juce::String& name, const juce::String& text, UiScale scale)
    : juce::Label (name, text),
      uiScale (scale)
{
    setJustificationType (juce::Justification::centred);
    setEditable (false, false, false);
    setInterceptsMouseClicks (false, false);
    setBorderSize ({});
    setBufferedToImage (true);
}

VerdantineLabel::~VerdantineLabel()
{
    // The look-and-feel may have been set from outside, as VerdantineSliderBase does for its value
    // label, and is not owned here.
    setLookAndFeel (nullptr);
}

void VerdantineLabel::setFontHeight (float height)
{
    fontHeight = height;
    setFont (getFont().withHeight (uiScale.scaled (fontHeight)));
}

void VerdantineLabel::setHighlighted (bool shouldBeHighlighted)
{
    if (std::exchange (highlighted, shouldBeHighlighted) != shouldBeHighlighted)
        repaint();
}

void VerdantineLabel::confirmEditor()
{
    // Return's own handler closes the editor, so listeners are told just as they are after a real
    // key press.
    if (auto* textEditor = getCurrentTextEditor())
        textEditorReturnKeyPressed (*textEditor);
}

juce::Font VerdantineLabel::getDrawnFont()
{
    return getLookAndFeel().getLabelFont (*this);
}

int VerdantineLabel::getTextWidth()
{
    return getDrawnFont().getStringWidth (getText());
}

void VerdantineLabel::paint (juce::Graphics& g)
{
    const auto alpha = drawing::alphaFor (isEnabled());

    // Only the highlighted background is dimmed; the ordinary one keeps its full alpha.
    g.fillAll (highlighted ? findColour (highlightedBackgroundColourId).withMultipliedAlpha (alpha)
                           : findColour (backgroundColourId));

    // An open editor draws the text itself, and drawing it here too would show it twice.
    if (! isBeingEdited())
    {
        const auto textColour =
            highlighted ? findColour (highlightedTextColourId) : findColour (textColourId);
        const auto area =
            getLookAndFeel().getLabelBorderSize (*this).subtractedFrom (getLocalBounds());

        g.setColour (textColour.withMultipliedAlpha (alpha));
        drawFittedText (g, getDrawnFont(), area, getJustificationType());
    }

    g.setColour (findColour (outlineColourId).withMultipliedAlpha (alpha));
    g.drawRect (getLocalBounds());
}

void VerdantineLabel::resized()
{
    juce::Label::resized();

    if (uiScale.getParameter() != nullptr)
        setFontHeight (fontHeight);
}

void VerdantineLabel::drawFittedText (juce::Graphics& g,
                                      const juce::Font& textFont,
                                      juce::Rectangle<int> area,
                                      juce::Justification placement) const
{
    // Rounded down to whole lines: an area 40 high holds 2 lines of a font 15 high. An area 10
    // high gives 0, which is raised to 1 below.
    const auto numLines =
        static_cast<int> (static_cast<float> (area.getHeight()) / textFont.getHeight());

    g.setFont (textFont);
    g.drawFittedText (getText(), area, placement, juce::jmax (1, numLines),
                      getMinimumHorizontalScale());
}

juce::TextEditor* VerdantineLabel::createEditorComponent()
{
    // These labels are hardly taller than their text, which an editor's usual margins would clip.
    auto* textEditor = juce::Label::createEditorComponent();
    textEditor->setBorder ({});
    textEditor->setIndents (0, 0);
    textEditor->setJustification (getJustificationType());
    return textEditor;
}
