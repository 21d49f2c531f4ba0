/*
 * Opens a font file with FreeType and serves its glyphs as unhinted outlines and advances,
 * measured against a line of height 1. openFreeTypeFace checks the face and selects its Unicode
 * character map first, because character look-ups and the coverage depend on that map. The
 * typeface then owns both FreeType handles until it is destroyed. Its glyph calls share the one
 * face and its glyph slot, so each holds the mutex.
 */
#include "editor/style/FreeTypeFace.h"

#include "editor/style/UnhintedTypeface.h"

#if JUCE_LINUX
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <mutex>

namespace
{
// Keeps coordinates and advances in font units, so that one scale factor suits both.
constexpr FT_Int32 unscaledOutline =
    FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING | FT_LOAD_IGNORE_TRANSFORM;

/** Collects an outline in font units into a path of height 1, with y growing downwards. */
class OutlineToPath
{
public:
    explicit OutlineToPath (float unitsToHeight) : scale (unitsToHeight) {}

    juce::Path takePath()
    {
        // FreeType does not report the end of a contour, so each moveTo closes the one before it
        // and this closes the last.
        path.closeSubPath();
        return std::move (path);
    }

    // The callbacks are static because FreeType takes plain function pointers; self is the sink
    // given to FT_Outline_Decompose. Returning 0 lets the decomposition go on, as any other value
    // would stop it.
    static int moveTo (const FT_Vector* to, void* self)
    {
        auto& sink = *static_cast<OutlineToPath*> (self);
        sink.path.closeSubPath();
        sink.path.startNewSubPath (sink.point (to));
        return 0;
    }

    static int lineTo (const FT_Vector* to, void* self)
    {
        auto& sink = *static_cast<OutlineToPath*> (self);
        sink.path.lineTo (sink.point (to));
        return 0;
    }

    static int conicTo (const FT_Vector* control, const FT_Vector* to, void* self)
    {
        auto& sink = *static_cast<OutlineToPath*> (self);
        sink.path.quadraticTo (sink.point (control), sink.point (to));
        return 0;
    }

    static int
    cubicTo (const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self)
    {
        auto& sink = *static_cast<OutlineToPath*> (self);
        sink.path.cubicTo (sink.point (first), sink.point (second), sink.point (to));
        return 0;
    }

private:
    juce::Point<float> point (const FT_Vector* v) const
    {
        // FreeType's y grows upwards, hence the minus sign.
        return { static_cast<float> (v->x) * scale, -static_cast<float> (v->y) * scale };
    }

    const float scale;
    juce::Path path;
};

// The line height is the ascender minus the descender, which is negative below the baseline. With
// 950 and -250 the scale is 1/1200 and the ascent about 0.79. The caller must have ruled out a
// height of 0.
class FreeTypeFace final : public UnhintedTypeface
{
public:
    /** Takes over the library and the face. */
    FreeTypeFace (FT_Library libraryToOwn, FT_Face faceToOwn)
        : UnhintedTypeface (faceToOwn->family_name,
                            faceToOwn->style_name,
                            static_cast<float> (faceToOwn->ascender)
                                / static_cast<float> (faceToOwn->ascender - faceToOwn->descender)),
          library (libraryToOwn),
          face (faceToOwn),
          scale (1.0f / static_cast<float> (face->ascender - face->descender))
    {
    }

    ~FreeTypeFace() override
    {
        // The face goes first, because closing the library destroys the faces still open in it.
        FT_Done_Face (face);
        FT_Done_FreeType (library);
    }

    PlacedGlyph placeGlyph (juce::juce_wchar character) override
    {
        const std::scoped_lock lock (mutex);
        // A character that the font lacks gives glyph 0, the missing-character box. With a line of
        // 1200 units, an advance of 600 becomes 0.5.
        const auto glyph = FT_Get_Char_Index (face, static_cast<FT_ULong> (character));
        FT_Fixed advance = 0;
        FT_Get_Advance (face, glyph, unscaledOutline, &advance);
        return { static_cast<int> (glyph), static_cast<float> (advance) * scale };
    }

    bool getOutlineForGlyph (int glyph, juce::Path& outline) override
    {
        const std::scoped_lock lock (mutex);

        // The loaded glyph lives in the face's only slot until the next load, so the lock is held
        // until the outline has been copied out.
        if (FT_Load_Glyph (face, static_cast<FT_UInt> (glyph), unscaledOutline) != 0
            || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            return false;

        FT_Outline_Funcs calls {};
        calls.move_to = OutlineToPath::moveTo;
        calls.line_to = OutlineToPath::lineTo;
        calls.conic_to = OutlineToPath::conicTo;
        calls.cubic_to = OutlineToPath::cubicTo;

        OutlineToPath sink (scale);

        if (FT_Outline_Decompose (&face->glyph->outline, &calls, &sink) != 0)
            return false;

        outline = sink.takePath();
        return true;
    }

    // Walks the selected character map, which sets glyph to 0 once it has no more characters. It
    // takes no lock: openFreeTypeFace calls it before anyone else has the typeface.
    CharacterCoverage readCoverage() const
    {
        CharacterCoverage coverage;
        FT_UInt glyph = 0;

        for (auto c = FT_Get_First_Char (face, &glyph); glyph != 0;
             c = FT_Get_Next_Char (face, c, &glyph))
            coverage.addRange (static_cast<juce::juce_wchar> (c),
                               static_cast<juce::juce_wchar> (c));

        return coverage;
    }

private:
    FT_LibraryRec_* const library;
    FT_FaceRec_* const face;
    const float scale;

    // A face is not safe to use from two threads at once.
    std::mutex mutex;
};
} // namespace

std::optional<SystemFontFallback::Face> openFreeTypeFace (const juce::File& file, int faceIndex)
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    if (FT_Init_FreeType (&library) != 0)
        return {};

    const auto opened =
        FT_New_Face (library, file.getFullPathName().toRawUTF8(), faceIndex, &face) == 0;

    // The order matters: face may be read only if it opened. The height test protects the later
    // divisions by ascender minus descender.
    if (! opened || ! FT_IS_SCALABLE (face) || face->ascender <= face->descender
        || FT_Select_Charmap (face, FT_ENCODING_UNICODE) != 0)
    {
        // No typeface owns the handles yet, so a refusal has to release them here.
        if (opened)
            FT_Done_Face (face);

        FT_Done_FreeType (library);
        return {};
    }

    // From here the typeface releases both handles. The face can still be read below because this
    // pointer keeps the typeface alive, and its concrete type gives access to readCoverage.
    const juce::ReferenceCountedObjectPtr<FreeTypeFace> typeface (new FreeTypeFace (library, face));
    return SystemFontFallback::Face { typeface, typeface->readCoverage(),
                                      static_cast<float> (face->units_per_EM)
                                          / static_cast<float> (face->ascender - face->descender) };
}
#endif
