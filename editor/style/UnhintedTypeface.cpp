/*
 * Measures text and renders glyphs from what a derived class supplies: placeGlyph for the advance
 * and getOutlineForGlyph for the shape. Widths are plain sums of advances, with no kerning between
 * characters.
 */
#include "editor/style/UnhintedTypeface.h"

UnhintedTypeface::UnhintedTypeface (const juce::String& family,
                                    const juce::String& styleName,
                                    float ascentOfLine)
    : Typeface (family, styleName),
      ascent (ascentOfLine)
{
}

float UnhintedTypeface::getStringWidth (const juce::String& text)
{
    juce::Array<int> glyphs;
    juce::Array<float> xOffsets;
    getGlyphPositions (text, glyphs, xOffsets);
    return xOffsets.getLast();
}

// xOffsets gets one entry more than glyphs, the last being the pen's place after the text.
// Advances of 0.5 and 0.25 give 0, 0.5 and 0.75, and getStringWidth returns 0.75; empty text gives
// 0 alone.
void UnhintedTypeface::getGlyphPositions (const juce::String& text,
                                          juce::Array<int>& glyphs,
                                          juce::Array<float>& xOffsets)
{
    auto x = 0.0f;
    xOffsets.add (x);

    for (auto c = text.getCharPointer(); ! c.isEmpty(); ++c)
    {
        const auto [glyph, advance] = placeGlyph (*c);
        x += advance;
        glyphs.add (glyph);
        xOffsets.add (x);
    }
}

juce::EdgeTable*
UnhintedTypeface::getEdgeTableForGlyph (int glyph, const juce::AffineTransform& transform, float)
{
    juce::Path outline;

    // Null means nothing to draw, as for a space.
    if (! getOutlineForGlyph (glyph, outline) || outline.isEmpty())
        return nullptr;

    // The bounds are rounded outwards to whole pixels, with one more on the left and right. The
    // caller owns the table.
    const auto bounds = outline.getBoundsTransformed (transform);
    return new juce::EdgeTable (bounds.getSmallestIntegerContainer().expanded (1, 0), outline,
                                transform);
}
