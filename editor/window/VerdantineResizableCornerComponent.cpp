/*
 * Strokes 45-degree lines across the bottom right corner, each one `spacing` further from it than
 * the last.
 */
#include "editor/window/VerdantineResizableCornerComponent.h"

#include "editor/style/VerdantineLookAndFeel.h"

void VerdantineResizableCornerComponent::paint (juce::Graphics& g)
{
    constexpr int spacing = 5;

    const auto corner = getLocalBounds().getBottomRight().toFloat().translated (0.5f, 0.5f);
    juce::Path hatching;

    // The shorter side sets the count, so no line outgrows the component: 18 by 30 gives offsets
    // 0, 5 and 10.
    for (int line = 0; line < std::min (getWidth(), getHeight()) / spacing; ++line)
    {
        const auto offset = static_cast<float> (line * spacing);
        hatching.startNewSubPath (corner.translated (0.0f, -offset));
        hatching.lineTo (corner.translated (-offset, 0.0f));
    }

    g.setColour (findColour (VerdantineLookAndFeel::accentColourId));
    g.strokePath (hatching, juce::PathStrokeType (1.0f));
}
