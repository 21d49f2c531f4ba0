/*
 * Lays a half-transparent coat of the background colour over its bounds and centres its text on
 * top, so the controls beneath stay visible but faded.
 */
#include "editor/pages/main/TextOverlayComponent.h"

#include "editor/style/VerdantineLookAndFeel.h"

namespace
{
constexpr float washAlpha = 0.5f;
constexpr float fontHeight = 40.0f;
} // namespace

TextOverlayComponent::TextOverlayComponent (juce::String textToShow) : text (std::move (textToShow))
{
}

void TextOverlayComponent::paint (juce::Graphics& g)
{
    g.fillAll (findColour (VerdantineLookAndFeel::backgroundColourId).withAlpha (washAlpha));
    g.setColour (findColour (VerdantineLookAndFeel::foregroundColourId));
    g.setFont (getLookAndFeel().getAlertWindowFont().withHeight (fontHeight));
    // The final argument shortens a text that is too wide with an ellipsis.
    g.drawText (text, getLocalBounds(), juce::Justification::centred, true);
}
