/*
 * Asks fontconfig for fonts in order of preference and returns the first that has the character
 * and can be opened. makeRequest describes the wanted font, drawsCharacter checks each candidate,
 * and open loads it or takes it from the map of faces already opened. That map has no lock, which
 * is why an object serves one thread at a time.
 */
#include "editor/style/SystemFontFallback.h"

#if JUCE_LINUX
#include "editor/style/FreeTypeFace.h"

#include <fontconfig/fontconfig.h>

#include <map>

namespace
{
// Turns a fontconfig destroy function into a deleter for std::unique_ptr, so that each early
// return still frees the object.
template <typename Object, void (*destroy) (Object*)>
struct Destroyer
{
    void operator() (Object* object) const noexcept { destroy (object); }
};

using Pattern = std::unique_ptr<FcPattern, Destroyer<FcPattern, FcPatternDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Destroyer<FcFontSet, FcFontSetDestroy>>;
using CharacterSet = std::unique_ptr<FcCharSet, Destroyer<FcCharSet, FcCharSetDestroy>>;

/** Asks fontconfig, with the machine's and the user's own configuration, which is how the rest of
    the desktop chooses its fonts, and only among fonts that have outlines: the framework draws no
    bitmaps, so colour emoji are left to a font with outlines. */
class FontconfigFallback final : public SystemFontFallback
{
public:
    explicit FontconfigFallback (Style s) : style (s) {}

    std::optional<Face> findFaceFor (juce::juce_wchar character) override
    {
        const auto request = makeRequest (character);
        FcResult result {};
        // The candidates' patterns belong to this set, so it has to live until the loop is done.
        // FcTrue trims fonts that add no characters to those before them.
        const FontSet candidates (FcFontSort (nullptr, request.get(), FcTrue, nullptr, &result));

        if (candidates == nullptr)
            return {};

        // The order tells how close a font is to the request, not that it has the character, so
        // each one is checked. A font that cannot be opened gives way to the next.
        for (int i = 0; i < candidates->nfont; ++i)
            if (drawsCharacter (*candidates->fonts[i], character))
                if (auto face = open (*candidates->fonts[i]))
                    return face;

        return {};
    }

private:
    Pattern makeRequest (juce::juce_wchar character) const
    {
        Pattern request (FcPatternCreate());
        const CharacterSet characters (FcCharSetCreate());
        FcCharSetAddChar (characters.get(), static_cast<FcChar32> (character));

        // The pattern holds its own reference to the set, so characters may be released when this
        // function ends.
        FcPatternAddCharSet (request.get(), FC_CHARSET, characters.get());
        FcPatternAddBool (request.get(), FC_OUTLINE, FcTrue);
        // fontconfig has a weight scale of its own: 400 becomes 80, and 700 becomes 200.
        FcPatternAddInteger (request.get(), FC_WEIGHT, FcWeightFromOpenType (style.weight));
        FcPatternAddInteger (request.get(), FC_SLANT,
                             style.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        // The configuration's rules come first, then the defaults fill in what is still unset;
        // fontconfig expects both before it matches.
        FcConfigSubstitute (nullptr, request.get(), FcMatchPattern);
        FcDefaultSubstitute (request.get());
        return request;
    }

    static bool drawsCharacter (const FcPattern& font, juce::juce_wchar character)
    {
        // The set that is fetched still belongs to the font and must not be destroyed here.
        FcCharSet* characters = nullptr;
        FcBool outline = FcFalse;

        return FcPatternGetCharSet (&font, FC_CHARSET, 0, &characters) == FcResultMatch
               && FcCharSetHasChar (characters, static_cast<FcChar32> (character))
               && FcPatternGetBool (&font, FC_OUTLINE, 0, &outline) == FcResultMatch && outline;
    }

    std::optional<Face> open (const FcPattern& font)
    {
        FcChar8* path = nullptr;
        int index = 0;

        if (FcPatternGetString (&font, FC_FILE, 0, &path) != FcResultMatch)
            return {};

        // A pattern without an index leaves it at 0, the first face of the file.
        FcPatternGetInteger (&font, FC_INDEX, 0, &index);
        const auto key =
            std::make_pair (juce::String::fromUTF8 (reinterpret_cast<const char*> (path)), index);

        if (const auto known = opened.find (key); known != opened.end())
            return known->second;

        auto face = openFreeTypeFace (juce::File (key.first), index);

        // Only a face that opened is remembered; a failure is tried again when the font next comes
        // up.
        if (face)
            opened.emplace (key, *face);

        return face;
    }

    const Style style;

    // A font found twice is opened once.
    std::map<std::pair<juce::String, int>, Face> opened;
};
} // namespace

std::unique_ptr<SystemFontFallback> createSystemFontFallback (SystemFontFallback::Style style)
{
    return std::make_unique<FontconfigFallback> (style);
}
#endif
