#pragma once

#include "editor/style/SystemFontFallback.h"

#include <mutex>
#include <unordered_map>
#include <vector>

/** A typeface that draws each character in its primary typeface if that has it, and otherwise in a
    font of the system that does, so that names in any script show their letters. Where no font has
    a character, the primary's missing-character box stands for it. Right-to-left text is drawn in
    the order it is stored.

    Every face's letters are sized so that its em matches the primary's, as a page of text in
    several fonts does. Text in the primary alone draws exactly as it would in the primary. The
   system is asked once for a character that neither the primary nor a face found before has; after
   that a character costs a look-up in a table. Any thread: the framework may draw on its OpenGL
   thread.
*/
class FallbackTypeface final : public juce::Typeface
{
public:
    /** The primary as a face of the system would be: what it draws, and the height of its em. */
    FallbackTypeface (SystemFontFallback::Face primary, std::unique_ptr<SystemFontFallback> system);

    float getAscent() const override;
    float getDescent() const override;
    float getHeightToPointsFactor() const override;
    bool isHinted() const override;

    float getStringWidth (const juce::String& text) override;
    void getGlyphPositions (const juce::String& text,
                            juce::Array<int>& glyphs,
                            juce::Array<float>& xOffsets) override;
    bool getOutlineForGlyph (int glyph, juce::Path& outline) override;
    juce::EdgeTable*
    getEdgeTableForGlyph (int glyph, const juce::AffineTransform& transform, float height) override;

private:
    using FaceIndex = int;

    // These expect the lock to be held.
    bool isAllPrimary (const juce::String& text);
    void place (const juce::String& text, juce::Array<int>& glyphs, juce::Array<float>& xOffsets);

    /** The face that draws a character, or none for one that nothing should draw. */
    FaceIndex faceFor (juce::juce_wchar character);
    FaceIndex findFaceFor (juce::juce_wchar character);

    /** A glyph of a face, and which face it belongs to, in one number that the framework keeps. */
    [[nodiscard]] static int encode (FaceIndex face, int glyph) noexcept;
    struct Face
    {
        juce::Typeface::Ptr typeface;
        CharacterCoverage coverage;

        /** From the face's own size to the primary's: 1 for the primary. */
        float scale;
    };

    [[nodiscard]] const Face* decode (int& glyph) const;

    const std::unique_ptr<SystemFontFallback> system;
    const float primaryEmHeight;
    std::vector<Face> faces; // the primary first
    std::unordered_map<juce::juce_wchar, FaceIndex> faceOfCharacter;
    std::mutex mutex;
};
