/*
 * Turns a DirectWrite font into a typeface that reports advances and outlines relative to a line
 * of height 1. openDirectWriteFace() creates the face, reads its names and bundles it with its
 * coverage and em height. LineMetrics supplies the scale for both advances and outlines, and
 * OutlineSink collects the curves as DirectWrite calls it back. drawsOutlineFor() uses the same
 * sink merely to learn whether a character yields any shape.
 */
#include "editor/style/DirectWriteFace.h"

#include "editor/style/UnhintedTypeface.h"

#if JUCE_WINDOWS
#include <d2d1.h>

#include <mutex>

namespace
{
/** The outline of a glyph as a path; DirectWrite gives it with y growing downwards already. */
class OutlineSink final : public CallScopedComObject<IDWriteGeometrySink>
{
public:
    explicit OutlineSink (float unitsToHeight) : scale (unitsToHeight) {}

    juce::Path path;

    // Fill mode and segment flags are dropped, so the path keeps its own winding setting.
    void STDMETHODCALLTYPE SetFillMode (D2D1_FILL_MODE) noexcept override {}
    void STDMETHODCALLTYPE SetSegmentFlags (D2D1_PATH_SEGMENT) noexcept override {}

    void STDMETHODCALLTYPE BeginFigure (D2D1_POINT_2F start, D2D1_FIGURE_BEGIN) noexcept override
    {
        path.startNewSubPath (point (start));
    }

    void STDMETHODCALLTYPE AddLines (const D2D1_POINT_2F* points, UINT count) noexcept override
    {
        for (UINT i = 0; i < count; ++i)
            path.lineTo (point (points[i]));
    }

    void STDMETHODCALLTYPE AddBeziers (const D2D1_BEZIER_SEGMENT* curves,
                                       UINT count) noexcept override
    {
        for (UINT i = 0; i < count; ++i)
            path.cubicTo (point (curves[i].point1), point (curves[i].point2),
                          point (curves[i].point3));
    }

    // Closes the figure even where DirectWrite marks its end as open.
    void STDMETHODCALLTYPE EndFigure (D2D1_FIGURE_END) noexcept override { path.closeSubPath(); }
    HRESULT STDMETHODCALLTYPE Close() noexcept override { return S_OK; }

private:
    juce::Point<float> point (D2D1_POINT_2F p) const { return { p.x * scale, p.y * scale }; }

    const float scale;
};

/** Outlines come at an em of this many units, and are scaled to a line of height 1. */
constexpr float outlineEm = 1024.0f;

/** A line of height 1, as DirectWrite measures the font. */
struct LineMetrics
{
    // With 2048 units per em, an ascent of 1900 and a descent of 500, the line is 2400 units:
    // emHeight is about 0.853 and ascent about 0.792. The line gap is not counted.
    explicit LineMetrics (IDWriteFontFace& face)
    {
        DWRITE_FONT_METRICS metrics {};
        face.GetMetrics (&metrics);
        unitsToHeight = 1.0f / static_cast<float> (metrics.ascent + metrics.descent);
        emHeight = static_cast<float> (metrics.designUnitsPerEm) * unitsToHeight;
        ascent = static_cast<float> (metrics.ascent) * unitsToHeight;
    }

    float unitsToHeight, emHeight, ascent;
};

class DirectWriteFace final : public UnhintedTypeface
{
public:
    // Measures the face first, because the base class needs the ascent before the member line
    // exists. fontFace is copied, not moved, as the arguments have no fixed order and a move could
    // empty it before get() is called.
    DirectWriteFace (ComPointer<IDWriteFontFace> fontFace,
                     const juce::String& familyName,
                     const juce::String& styleName)
        : DirectWriteFace (fontFace, familyName, styleName, LineMetrics (*fontFace.get()))
    {
    }

    float emHeight() const { return line.emHeight; }

    PlacedGlyph placeGlyph (juce::juce_wchar character) override
    {
        const std::scoped_lock lock (mutex);
        const auto codePoint = static_cast<UINT32> (character);
        // Stays 0, the font's glyph for missing characters, if the face does not have this one.
        UINT16 glyph = 0;
        DWRITE_GLYPH_METRICS metrics {};

        face->GetGlyphIndices (&codePoint, 1, &glyph);
        face->GetDesignGlyphMetrics (&glyph, 1, &metrics, FALSE);
        return { glyph, static_cast<float> (metrics.advanceWidth) * line.unitsToHeight };
    }

    bool getOutlineForGlyph (int glyph, juce::Path& outline) override
    {
        const std::scoped_lock lock (mutex);
        const auto index = static_cast<UINT16> (glyph);
        // DirectWrite is asked for an em of outlineEm units, and this scale brings that down to
        // emHeight: at an em height of 0.85, a coordinate of 512 becomes 0.425.
        OutlineSink sink (line.emHeight / outlineEm);

        if (FAILED (face->GetGlyphRunOutline (outlineEm, &index, nullptr, nullptr, 1, FALSE, FALSE,
                                              &sink)))
            return false;

        // Reached only on success, so a failed call leaves the caller's path as it was.
        outline = std::move (sink.path);
        return true;
    }

    CharacterCoverage readCoverage() const
    {
        CharacterCoverage coverage;
        const auto ranged = face.query<IDWriteFontFace1>();
        UINT32 count = 0;

        // Windows 7 does not say; its characters then ask the system one by one.
        if (! ranged)
            return coverage;

        // Called without a buffer just to learn the count. It reports the buffer as too small, so
        // the result is not checked.
        ranged->GetUnicodeRanges (0, nullptr, &count);
        std::vector<DWRITE_UNICODE_RANGE> ranges (count);

        if (count == 0 || FAILED (ranged->GetUnicodeRanges (count, ranges.data(), &count)))
            return coverage;

        // addRange() expects ascending order and merges neighbours that touch.
        for (const auto& range : ranges)
            coverage.addRange (static_cast<juce::juce_wchar> (range.first),
                               static_cast<juce::juce_wchar> (range.last));

        return coverage;
    }

private:
    DirectWriteFace (ComPointer<IDWriteFontFace> fontFace,
                     const juce::String& familyName,
                     const juce::String& styleName,
                     LineMetrics metrics)
        : UnhintedTypeface (familyName, styleName, metrics.ascent),
          face (std::move (fontFace)),
          line (metrics)
    {
    }

    const ComPointer<IDWriteFontFace> face;
    const LineMetrics line;
    // Held while placeGlyph() and getOutlineForGlyph() use the face; readCoverage() does not take
    // it.
    std::mutex mutex;
};

// Takes the entry at index 0, whatever its language. Gives an empty string for a null list, which
// is what a failed name query leaves behind.
juce::String firstName (IDWriteLocalizedStrings* names)
{
    UINT32 length = 0;

    if (names == nullptr || FAILED (names->GetStringLength (0, &length)))
        return {};

    // The length excludes the terminating zero, which GetString() also writes, hence one more.
    std::vector<WCHAR> text (length + 1);
    names->GetString (0, text.data(), length + 1);
    return juce::String (text.data());
}
} // namespace

std::optional<SystemFontFallback::Face> openDirectWriteFace (IDWriteFont& font)
{
    ComPointer<IDWriteFontFace> face;
    ComPointer<IDWriteFontFamily> family;
    ComPointer<IDWriteLocalizedStrings> familyNames, styleNames;

    // Without a face or a family there is no result, whereas missing names merely end up empty.
    if (FAILED (font.CreateFontFace (face.receive()))
        || FAILED (font.GetFontFamily (family.receive())))
        return {};

    family->GetFamilyNames (familyNames.receive());
    font.GetFaceNames (styleNames.receive());

    // The counted pointer keeps the typeface alive while its coverage and em height are read, then
    // shares it with the returned Face.
    const juce::ReferenceCountedObjectPtr<DirectWriteFace> typeface (
        new DirectWriteFace (face, firstName (familyNames.get()), firstName (styleNames.get())));
    return SystemFontFallback::Face { typeface, typeface->readCoverage(), typeface->emHeight() };
}

// Stricter than HasCharacter() alone: a space has a glyph but no outline, so it gives false.
bool drawsOutlineFor (IDWriteFont& font, juce::juce_wchar character)
{
    BOOL has = FALSE;
    ComPointer<IDWriteFontFace> face;

    if (FAILED (font.HasCharacter (static_cast<UINT32> (character), &has)) || ! has
        || FAILED (font.CreateFontFace (face.receive())))
        return false;

    const auto codePoint = static_cast<UINT32> (character);
    UINT16 glyph = 0;
    face->GetGlyphIndices (&codePoint, 1, &glyph);

    // Only emptiness matters here, so the outline is left unscaled.
    OutlineSink sink (1.0f);
    return glyph != 0
           && SUCCEEDED (face->GetGlyphRunOutline (outlineEm, &glyph, nullptr, nullptr, 1, FALSE,
                                                   FALSE, &sink))
           && ! sink.path.isEmpty();
}
#endif
