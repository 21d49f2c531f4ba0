#pragma once

#include <juce_graphics/juce_graphics.h>

/** A font of the system as the fallback draws it: on a line of height 1, and without the
    framework's vertical hinting, as the embedded typefaces are drawn. A platform's face places its
    glyphs and gives their outlines.
*/
class UnhintedTypeface : public juce::Typeface
{
public:
    float getAscent() const override { return ascent; }
    float getDescent() const override { return 1.0f - ascent; }
    float getHeightToPointsFactor() const override { return ascent; }

    float getStringWidth (const juce::String& text) override;
    void getGlyphPositions (const juce::String& text,
                            juce::Array<int>& glyphs,
                            juce::Array<float>& xOffsets) override;
    juce::EdgeTable*
    getEdgeTableForGlyph (int glyph, const juce::AffineTransform& transform, float height) override;

protected:
    UnhintedTypeface (const juce::String& family,
                      const juce::String& styleName,
                      float ascentOfLine);

    struct PlacedGlyph
    {
        int glyph;
        float advance;
    };

    /** A character's glyph, and how far it moves the pen along a line of height 1. */
    virtual PlacedGlyph placeGlyph (juce::juce_wchar character) = 0;

private:
    const float ascent;
};
