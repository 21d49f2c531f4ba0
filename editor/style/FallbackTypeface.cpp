/*
 * Presents several typefaces to the framework as one. Text is cut into runs by the face that draws
 * each character, each run is laid out by its own face, and the glyph numbers handed out carry the
 * face index, so that later outline and edge-table calls find the face again. Faces are only ever
 * appended, which keeps the indices in those numbers and in the character table valid. Even
 * measuring text can add a face, so the text and glyph calls all take the mutex.
 */
#include "editor/style/FallbackTypeface.h"

namespace
{
// A glyph number keeps the face in its upper bits. The primary is face 0, so that its glyphs keep
// their own numbers, and every face numbers its glyphs below 2^21: by character or by index.
constexpr int glyphBits = 21;
// Glyph 5 of face 2 is 2 * 2097152 + 5 = 4194309: shifting right by 21 bits gives back 2, and the
// mask gives back 5.
constexpr int glyphMask = (1 << glyphBits) - 1;
// Ten bits remain below the sign bit, so there are at most 1024 faces, and a packed number is
// never negative like noGlyph.
constexpr int maximumFaces = 1 << (31 - glyphBits);
constexpr int noGlyph = -1;
constexpr int noFace = -1;

/** Characters that only steer other characters (joiners, direction marks, variation selectors):
    a font that lacks them must not draw a box. */
bool isFormatCharacter (juce::juce_wchar c) noexcept
{
    return (c >= 0x200b && c <= 0x200f) || (c >= 0x202a && c <= 0x202e)
           || (c >= 0x2060 && c <= 0x206f) || (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff
           || (c >= 0xe0000 && c <= 0xe0fff);
}

bool isControlCharacter (juce::juce_wchar c) noexcept
{
    return c < 0x20 || (c >= 0x7f && c < 0xa0);
}
} // namespace

// The base class and primaryEmHeight read the primary before the body moves its parts into the
// first face. Its typeface must not be null.
FallbackTypeface::FallbackTypeface (SystemFontFallback::Face primary,
                                    std::unique_ptr<SystemFontFallback> systemFallback)
    : Typeface (primary.typeface->getName(), primary.typeface->getStyle()),
      system (std::move (systemFallback)),
      primaryEmHeight (primary.emHeight)
{
    faces.push_back ({ std::move (primary.typeface), std::move (primary.coverage), 1.0f });
}

float FallbackTypeface::getAscent() const
{
    return faces.front().typeface->getAscent();
}

float FallbackTypeface::getDescent() const
{
    return faces.front().typeface->getDescent();
}

float FallbackTypeface::getHeightToPointsFactor() const
{
    return faces.front().typeface->getHeightToPointsFactor();
}

bool FallbackTypeface::isHinted() const
{
    return faces.front().typeface->isHinted();
}

float FallbackTypeface::getStringWidth (const juce::String& text)
{
    const std::scoped_lock lock (mutex);

    if (isAllPrimary (text))
        return faces.front().typeface->getStringWidth (text);

    juce::Array<int> glyphs;
    juce::Array<float> xOffsets;
    place (text, glyphs, xOffsets);
    // The offsets start with 0 and gain one entry per character, so the last is the whole width.
    return xOffsets.getLast();
}

void FallbackTypeface::getGlyphPositions (const juce::String& text,
                                          juce::Array<int>& glyphs,
                                          juce::Array<float>& xOffsets)
{
    const std::scoped_lock lock (mutex);

    if (isAllPrimary (text))
        faces.front().typeface->getGlyphPositions (text, glyphs, xOffsets);
    else
        place (text, glyphs, xOffsets);
}

// True for empty text. A character that no font has counts as the primary's, but a format
// character that the primary lacks does not. The look-up may add faces.
bool FallbackTypeface::isAllPrimary (const juce::String& text)
{
    for (auto c = text.getCharPointer(); ! c.isEmpty(); ++c)
        if (faceFor (*c) != 0)
            return false;

    return true;
}

void FallbackTypeface::place (const juce::String& text,
                              juce::Array<int>& glyphs,
                              juce::Array<float>& xOffsets)
{
    // Each run of characters that one face draws is placed by that face, after the runs before it.
    xOffsets.add (0.0f);
    float x = 0.0f;
    juce::Array<int> runGlyphs;
    juce::Array<float> runOffsets;

    for (auto start = text.getCharPointer(), end = start; ! start.isEmpty(); start = end)
    {
        const auto face = faceFor (*start);

        // The first pass always advances, as faceFor repeats its answer for the same character, so
        // no run is empty.
        while (! end.isEmpty() && faceFor (*end) == face)
            ++end;

        // Characters that nothing draws still take a glyph and an offset each, but no width.
        if (face == noFace)
        {
            for (auto c = start; c != end; ++c)
            {
                glyphs.add (noGlyph);
                xOffsets.add (x);
            }

            continue;
        }

        // Taken only after the run has been scanned: faceFor can append a face, which may move the
        // elements that these names refer to.
        const auto& [typeface, coverage, scale] = faces[static_cast<size_t> (face)];
        runGlyphs.clearQuick();
        runOffsets.clearQuick();
        typeface->getGlyphPositions (juce::String (start, end), runGlyphs, runOffsets);

        // The framework walks the text and the glyphs together, so each character gets one glyph.
        auto i = 0;

        for (auto c = start; c != end; ++c, ++i)
        {
            // Offset i + 1 is the right edge of glyph i. With x at 2, a scale of 1.25 and run
            // offsets 0, 0.4 and 0.8, the two characters end at 2.5 and 3. A character without a
            // glyph of its own ends where the run ends.
            const auto placed = i < runGlyphs.size() && i + 1 < runOffsets.size();
            glyphs.add (placed ? encode (face, runGlyphs[i]) : noGlyph);
            xOffsets.add (x + (placed ? runOffsets[i + 1] : runOffsets.getLast()) * scale);
        }

        x += runOffsets.getLast() * scale;
    }
}

bool FallbackTypeface::getOutlineForGlyph (int glyph, juce::Path& outline)
{
    const std::scoped_lock lock (mutex);

    // Also strips the face from glyph, so it must come before the face is given the number.
    const auto* face = decode (glyph);

    if (face == nullptr || ! face->typeface->getOutlineForGlyph (glyph, outline))
        return false;

    if (face->scale != 1.0f)
        outline.applyTransform (juce::AffineTransform::scale (face->scale));

    return true;
}

juce::EdgeTable* FallbackTypeface::getEdgeTableForGlyph (int glyph,
                                                         const juce::AffineTransform& transform,
                                                         float height)
{
    const std::scoped_lock lock (mutex);

    const auto* face = decode (glyph);

    if (face == nullptr)
        return nullptr;

    if (face->scale == 1.0f)
        return face->typeface->getEdgeTableForGlyph (glyph, transform, height);

    // The face's own scale applies first, then the caller's transform, and the height grows by the
    // same factor.
    return face->typeface->getEdgeTableForGlyph (
        glyph, juce::AffineTransform::scale (face->scale).followedBy (transform),
        height * face->scale);
}

FallbackTypeface::FaceIndex FallbackTypeface::faceFor (juce::juce_wchar character)
{
    // Control characters stay with the primary, so a line break or tab never starts a search of
    // the system.
    if (faces.front().coverage.contains (character) || isControlCharacter (character))
        return 0;

    if (const auto known = faceOfCharacter.find (character); known != faceOfCharacter.end())
        return known->second;

    // Failures are kept too: a character found nowhere is stored as face 0 and is not searched for
    // again.
    return faceOfCharacter[character] = findFaceFor (character);
}

FallbackTypeface::FaceIndex FallbackTypeface::findFaceFor (juce::juce_wchar character)
{
    if (isFormatCharacter (character))
        return noFace;

    // Starts at 1 because faceFor has already tried the primary.
    for (size_t face = 1; face < faces.size(); ++face)
        if (faces[face].coverage.contains (character))
            return static_cast<FaceIndex> (face);

    auto found = system != nullptr ? system->findFaceFor (character) : std::nullopt;

    if (! found || found->typeface == nullptr)
        return 0;

    // The system may answer with a typeface held already whose recorded coverage lacks this
    // character. Its index is reused, so the face is not added twice.
    for (size_t face = 1; face < faces.size(); ++face)
        if (faces[face].typeface == found->typeface)
            return static_cast<FaceIndex> (face);

    if (faces.size() == maximumFaces)
        return 0;

    // With em heights of 0.8 for the primary and 0.64 for the found face, the scale is 1.25. An
    // unknown height, given as 0, leaves the face at its own size.
    const auto scale =
        primaryEmHeight > 0.0f && found->emHeight > 0.0f ? primaryEmHeight / found->emHeight : 1.0f;
    faces.push_back ({ std::move (found->typeface), std::move (found->coverage), scale });
    return static_cast<FaceIndex> (faces.size() - 1);
}

int FallbackTypeface::encode (FaceIndex face, int glyph) noexcept
{
    // A number that does not fit in the glyph bits stays as it is for the primary, and becomes
    // noGlyph for another face.
    if (glyph < 0 || glyph > glyphMask)
        return face == 0 ? glyph : noGlyph;

    return face << glyphBits | glyph;
}

// Turns glyph into the face's own number in place. Negative numbers other than noGlyph go to the
// primary unchanged, as encode left them. The pointer holds only under the lock, since a new face
// may move the others.
const FallbackTypeface::Face* FallbackTypeface::decode (int& glyph) const
{
    if (glyph < 0)
        return glyph == noGlyph ? nullptr : &faces.front();

    const auto face = static_cast<size_t> (glyph >> glyphBits);

    if (face >= faces.size())
        return nullptr;

    glyph &= glyphMask;
    return &faces[face];
}
