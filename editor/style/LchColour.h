#pragma once

#include <juce_graphics/juce_graphics.h>

/** A colour in CIE 1976 L*a*b* (D65 white) in polar form, where equal steps look about equal. */
struct LchColour
{
    double lightness = 0.0; ///< 0 to 100
    double chroma = 0.0;
    double hue = 0.0; ///< degrees, 0 to 360
};

[[nodiscard]] LchColour colourToLch (juce::Colour);

/** Opaque; a channel outside the sRGB gamut is clamped. */
[[nodiscard]] juce::Colour lchToColour (LchColour);
