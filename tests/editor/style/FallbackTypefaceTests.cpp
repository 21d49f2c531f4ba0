/*
 * Checks that text beyond Lato's own characters is drawn with faces borrowed from a fallback
 * source, and that the reader of font files reports what a file covers. The first test goes
 * through the fonts functions, so it uses the fonts of the machine it runs on. The second replaces
 * that source with a fake built from the same Lato bytes, which makes the questions predictable
 * and countable. The third gives the reader a whole font, cut ones and none.
 */
#include "BinaryData.h"
#include "editor/style/FallbackTypeface.h"
#include "editor/style/FontFileFacts.h"
#include "editor/style/Fonts.h"
#include "tests/editor/style/GlyphOutline.h"

#include <gtest/gtest.h>

namespace
{
const auto latoFile = BinaryData::LatoRegular_ttf;
const auto latoSize = static_cast<size_t> (BinaryData::LatoRegular_ttfSize);

/** Claims a block of characters for a second copy of Lato, and counts the questions. */
class CountingFallback final : public SystemFontFallback
{
public:
    // The face claims the whole block although Lato lacks 0x591c: what counts here is which face
    // is chosen, not what it draws.
    std::optional<Face> findFaceFor (juce::juce_wchar character) override
    {
        // Recorded before the range check, so that refused characters are counted too.
        asked.push_back (character);

        if (character < 0x4e00 || character > 0x9fff)
            return {};

        Face face { juce::Typeface::createSystemTypefaceFor (latoFile, latoSize), {} };
        face.coverage.addRange (0x4e00, 0x9fff);
        return face;
    }

    // In the order asked, with repeats kept, so that a second question about one character would
    // show.
    std::vector<juce::juce_wchar> asked;
};

TEST (FallbackTypefaceTest, ANameInAnyScriptDrawsItsLettersBesideLatoItsOwn)
{
    const juce::ScopedJuceInitialiser_GUI framework;

    // Latin, Japanese, Arabic, Chinese, Korean, and an emoji with the selector that asks for
    // colour.
    const auto name = juce::String (juce::CharPointer_UTF8 (
        "Snap \xe5\xa4\x9c\xe6\x98\x8e\xe3\x81\x91 \xd9\x84\xd9\x8a\xd9\x84 "
        "\xe4\xb8\xad \xed\x95\x9c \xe2\x9c\x93\xef\xb8\x8f"));
    // Unicode assigns nothing to 0x0378, so whatever a font draws for it is its missing-character
    // shape.
    constexpr juce::juce_wchar unassigned = 0x0378, variationSelector = 0xfe0f;

    for (const auto& font :
         { fonts::regular (14.0f), fonts::bold (14.0f), fonts::regular (14.0f).italicised(),
           fonts::forName ({}, "Narrow", 14) })
    {
        // Taken anew for each font, since the box may differ between typefaces.
        const auto missing = outlineOf (font, unassigned);

        for (const auto character : name)
        {
            const auto outline = outlineOf (font, character);

            if (character == variationSelector)
            {
                // The selector only modifies the character before it and must leave no mark of its
                // own.
                EXPECT_TRUE (outline.isEmpty()) << font.toString();
            }
            else if (character != ' ')
            {
                EXPECT_TRUE (outline.isNotEmpty() && outline != missing)
                    << font.toString() << " draws a box for " << static_cast<int> (character);
            }
        }

        // The same Latin letters are laid out with and without other scripts after them; equal
        // bounds prove that the borrowed faces neither move nor resize them.
        juce::GlyphArrangement alone, mixed;
        alone.addLineOfText (font, "Snap ", 0, 0);
        mixed.addLineOfText (font, name, 0, 0);

        for (int i = 0; i < alone.getNumGlyphs(); ++i)
            EXPECT_EQ (mixed.getGlyph (i).getBounds(), alone.getGlyph (i).getBounds());

        // Begins after the Latin glyphs and stops before the last one, which belongs to the
        // selector and may have no width.
        for (int i = alone.getNumGlyphs(); i < mixed.getNumGlyphs() - 1; ++i)
            EXPECT_GT (mixed.getGlyph (i).getRight(), mixed.getGlyph (i).getLeft())
                << font.toString() << " glyph " << i;
    }
}

TEST (FallbackTypefaceTest, AsksTheSystemOncePerCharacterThatNoFaceHas)
{
    auto system = std::make_unique<CountingFallback>();
    // Taken before the pointer is moved away. Moving a unique_ptr leaves the object at its
    // address, so the reference holds as long as the object lives.
    auto& asked = system->asked;
    const juce::Typeface::Ptr typeface (new FallbackTypeface (
        { juce::Typeface::createSystemTypefaceFor (latoFile, latoSize),
          readFontFileCoverage (latoFile, latoSize), readFontFileEmHeight (latoFile, latoSize) },
        std::move (system)));
    const juce::Font font (typeface);

    // Two characters of the block, one that no font has, and Latin.
    const auto text = juce::String (juce::CharPointer_UTF8 ("A\xe5\xa4\x9c\xe4\xb8\xad\xcd\xb8 B"));

    // Painting again must be answered from memory, for the character without a face as well.
    for (int paint = 0; paint < 3; ++paint)
    {
        juce::GlyphArrangement glyphs;
        glyphs.addLineOfText (font.withHeight (20.0f), text, 0, 0);
        ASSERT_EQ (glyphs.getNumGlyphs(), text.length());
    }

    // The first Chinese character is asked about and brings a face for the whole block, so the
    // second, 0x4e2d, raises no question. 0x0378 is refused once and not asked again, and the
    // Latin letters come from Lato.
    EXPECT_EQ (asked, (std::vector<juce::juce_wchar> { 0x591c, 0x0378 }));
}

TEST (FontFileCoverageTest, ReadsTheCharactersOfAFontAndNothingOfABrokenOne)
{
    const auto lato = readFontFileCoverage (latoFile, latoSize);

    using Characters = std::initializer_list<juce::juce_wchar>;

    for (const auto drawn : Characters { 0x41, 0x7e, 0xe9, 0x0151, 0x20ac, 0x221e })
        EXPECT_TRUE (lato.contains (drawn)) << static_cast<int> (drawn);

    // 0xffff closes the segment list of a common character map format, so a reader that takes the
    // list literally would report it as drawn.
    for (const auto absent : Characters { 0x1f, 0x0378, 0x591c, 0x0644, 0x1f3b8, 0xffff })
        EXPECT_FALSE (lato.contains (absent)) << static_cast<int> (absent);

    // A file cut anywhere in its first tables is read safely, and never claims a character.
    for (size_t size = 0; size < 20000; size += 7)
        EXPECT_FALSE (readFontFileCoverage (latoFile, size).contains (0x0378)) << size;

    // With the file cut this early the answer is empty coverage, not a failure.
    EXPECT_TRUE (readFontFileCoverage (latoFile, 300).isEmpty());

    EXPECT_TRUE (readFontFileCoverage (nullptr, 0).isEmpty());
}
} // namespace
