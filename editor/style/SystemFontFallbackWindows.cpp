/*
 * Finds a face for a character through DirectWrite. The constructor gathers the factory, the
 * installed fonts and, where the system has it, its fallback object. findFaceFor asks that
 * fallback first, then walks the installed families in up to three styles, each as plain as the
 * last or plainer. Both routes check the font with drawsOutlineFor and end in open, which keeps
 * opened faces by address. Without the installed fonts, a look-up finds nothing.
 */
#include "editor/style/SystemFontFallback.h"

#if JUCE_WINDOWS
#include "editor/style/DirectWriteFace.h"

#include <dwrite_2.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace
{
/** One character, as DirectWrite's fallback reads the text it maps. */
class OneCharacter final : public CallScopedComObject<IDWriteTextAnalysisSource>
{
public:
    // A character above U+FFFF takes two UTF-16 units, so the length may be 2: U+1F600 is stored
    // as D83D DE00.
    explicit OneCharacter (juce::juce_wchar character)
        : text (juce::String::charToString (character).toWideCharPointer())
    {
    }

    UINT32 length() const { return static_cast<UINT32> (text.size()); }

    // Positions count UTF-16 units. At or past the end the answer is null and 0, which tells
    // DirectWrite that the text is over. The pointer leads into this object's own text, so it is
    // good only while the object lives.
    HRESULT STDMETHODCALLTYPE GetTextAtPosition (UINT32 position,
                                                 const WCHAR** start,
                                                 UINT32* count) noexcept override
    {
        *start = position < length() ? text.data() + position : nullptr;
        *count = position < length() ? length() - position : 0;
        return S_OK;
    }

    // Gives all the text before the position as one block, from the start. In a surrogate pair,
    // position 1 gives one unit; position 0 has nothing before it.
    HRESULT STDMETHODCALLTYPE GetTextBeforePosition (UINT32 position,
                                                     const WCHAR** start,
                                                     UINT32* count) noexcept override
    {
        *start = position > 0 && position <= length() ? text.data() : nullptr;
        *count = position > 0 && position <= length() ? position : 0;
        return S_OK;
    }

    DWRITE_READING_DIRECTION STDMETHODCALLTYPE GetParagraphReadingDirection() noexcept override
    {
        return DWRITE_READING_DIRECTION_LEFT_TO_RIGHT;
    }

    // One answer holds for the whole text, so the count is its full length.
    HRESULT STDMETHODCALLTYPE GetLocaleName (UINT32,
                                             UINT32* count,
                                             const WCHAR** locale) noexcept override
    {
        *count = length();
        *locale = L"";
        return S_OK;
    }

    // A null substitution leaves digits as they are, throughout the text.
    HRESULT STDMETHODCALLTYPE GetNumberSubstitution (
        UINT32, UINT32* count, IDWriteNumberSubstitution** substitution) noexcept override
    {
        *count = length();
        *substitution = nullptr;
        return S_OK;
    }

private:
    const std::wstring text; // UTF-16, as wide characters are on Windows
};

/** Asks the system's own fallback first, as text elsewhere on Windows is drawn. Where that has no
    answer (before Windows 8.1, or for scripts that it does not list), the first family of the
    system that draws the character in the nearest style does. */
class DirectWriteFallback final : public SystemFontFallback
{
public:
    explicit DirectWriteFallback (Style s)
        : weight (static_cast<DWRITE_FONT_WEIGHT> (s.weight)),
          slant (s.italic ? DWRITE_FONT_STYLE_ITALIC : DWRITE_FONT_STYLE_NORMAL)
    {
        // The second call runs only if the first succeeded, so the factory is there when it is
        // used. A failure of either ends the set-up, and findFaceFor tests fonts before it does
        // anything else.
        if (FAILED (DWriteCreateFactory (DWRITE_FACTORY_TYPE_SHARED, __uuidof(IDWriteFactory),
                                         reinterpret_cast<IUnknown**> (factory.receive())))
            || FAILED (factory->GetSystemFontCollection (fonts.receive(), FALSE)))
            return;

        // IDWriteFactory2 came with Windows 8.1. Without it systemFallback stays empty, and
        // askSystemFallback returns at once.
        if (const auto newer = factory.query<IDWriteFactory2>())
            newer->GetSystemFontFallback (systemFallback.receive());
    }

    std::optional<Face> findFaceFor (juce::juce_wchar character) override
    {
        if (! fonts)
            return {};

        if (auto font = askSystemFallback (character))
            return open (*font.get());

        // A family's italic or bold may lack a script that its plain style has.
        const std::pair<DWRITE_FONT_WEIGHT, DWRITE_FONT_STYLE> styles[] {
            { weight, slant },
            { weight, DWRITE_FONT_STYLE_NORMAL },
            { DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE_NORMAL },
        };

        // Style is the outer loop, so every family is tried in the wanted style before any is
        // tried in a plainer one. A request for bold italic goes through bold italic, bold upright
        // and regular upright.
        for (const auto& [nearWeight, nearSlant] : styles)
        {
            for (UINT32 i = 0; i < fonts->GetFontFamilyCount(); ++i)
            {
                ComPointer<IDWriteFontFamily> family;
                ComPointer<IDWriteFont> font;

                // GetFirstMatchingFont picks by style alone, so the font may still lack the
                // character.
                if (SUCCEEDED (fonts->GetFontFamily (i, family.receive()))
                    && SUCCEEDED (family->GetFirstMatchingFont (
                        nearWeight, DWRITE_FONT_STRETCH_NORMAL, nearSlant, font.receive()))
                    && drawsOutlineFor (*font.get(), character))
                    return open (*font.get());
            }
        }

        return {};
    }

private:
    // Returns an empty pointer when the system has no fallback, finds no font, or offers one
    // without an outline for the character; the caller then searches the families itself.
    ComPointer<IDWriteFont> askSystemFallback (juce::juce_wchar character)
    {
        ComPointer<IDWriteFont> font;

        if (! systemFallback)
            return font;

        OneCharacter text (character);
        UINT32 mapped = 0;
        FLOAT scale = 1.0f;

        // MapCharacters can succeed and still give no font, so the pointer is tested as well as
        // the result.
        if (FAILED (systemFallback->MapCharacters (&text, 0, text.length(), fonts.get(), nullptr,
                                                   weight, slant, DWRITE_FONT_STRETCH_NORMAL,
                                                   &mapped, font.receive(), &scale))
            || ! font || ! drawsOutlineFor (*font.get(), character))
            font = {};

        return font;
    }

    // The DirectWrite face is created even for a font seen before, because its address is the key
    // to look up. openDirectWriteFace runs only when the key is new, and a failure there is not
    // remembered.
    std::optional<Face> open (IDWriteFont& font)
    {
        ComPointer<IDWriteFontFace> face;

        if (FAILED (font.CreateFontFace (face.receive())))
            return {};

        // DirectWrite gives the same face for the same font, however it was found.
        const auto key = reinterpret_cast<std::uintptr_t> (face.get());

        if (const auto known = opened.find (key); known != opened.end())
            return known->second.second;

        auto found = openDirectWriteFace (font);

        if (found)
            opened.emplace (key, std::make_pair (face, *found));

        return found;
    }

    const DWRITE_FONT_WEIGHT weight;
    const DWRITE_FONT_STYLE slant;
    ComPointer<IDWriteFactory> factory;
    ComPointer<IDWriteFontCollection> fonts;
    ComPointer<IDWriteFontFallback> systemFallback;

    // A font found twice is opened once; the face is kept so that its address stays its own.
    std::map<std::uintptr_t, std::pair<ComPointer<IDWriteFontFace>, Face>> opened;
};
} // namespace

std::unique_ptr<SystemFontFallback> createSystemFontFallback (SystemFontFallback::Style style)
{
    return std::make_unique<DirectWriteFallback> (style);
}
#endif
