/*
 * Paints a drawing in a requested colour by replacing the old colour inside it and remembering the
 * new one as the colour to look for next time. Opacity is applied only while painting and is not
 * stored.
 */
#include "editor/style/RecolouredSvg.h"

RecolouredSvg::RecolouredSvg (std::unique_ptr<juce::Drawable> drawing, juce::Colour artworkColour)
    : drawable (std::move (drawing)),
      currentColour (artworkColour)
{
}

// Data that JUCE cannot read gives a null drawable, and so an empty object.
RecolouredSvg::RecolouredSvg (const void* data, int size, juce::Colour artworkColour)
    : RecolouredSvg (juce::Drawable::createFromImageData (data, static_cast<size_t> (size)),
                     artworkColour)
{
}

juce::Rectangle<float> RecolouredSvg::getBounds() const
{
    return isEmpty() ? juce::Rectangle<float>() : drawable->getDrawableBounds();
}

void RecolouredSvg::draw (juce::Graphics& g,
                          juce::Rectangle<float> area,
                          juce::Colour colour,
                          juce::RectanglePlacement placement)
{
    if (isEmpty() || area.isEmpty())
        return;

    // Only opaque colours go into the artwork: a transparent one could not be told from "no fill"
    // at the next replacement.
    const auto opaque = colour.withAlpha (1.0f);

    // currentColour has to name the colour that is really in the drawable, so it moves on only
    // when a replacement took place; otherwise later searches would miss.
    if (opaque != currentColour && drawable->replaceColour (currentColour, opaque))
        currentColour = opaque;

    drawable->drawWithin (g, area, placement, colour.getFloatAlpha());
}
