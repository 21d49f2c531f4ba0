#include "editor/style/Fonts.h"

#include "BinaryData.h"
#include "editor/style/FallbackTypeface.h"
#include "editor/style/FontFileFacts.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace fonts
{
namespace
{
constexpr auto textFamily = "Lato";
constexpr auto displayFamily = "Halcyra";
constexpr auto displayAlias = "Rododeve";

constexpr auto regularStyle = "Regular";
constexpr auto boldStyle = "Bold";
constexpr auto hairlineStyle = "Narrow";

bool isDisplayFamily (const juce::String& name)
{
    return name == displayFamily || name == displayAlias;
}

juce::Typeface::Ptr load (const char* data, int size)
{
    return juce::Typeface::createSystemTypefaceFor (data, static_cast<size_t> (size));
}

/** Text draws what Lato lacks from the system's fonts, in the nearest weight and slant. */
juce::Typeface::Ptr loadText (const char* data, int size, SystemFontFallback::Style style)
{
    const auto bytes = static_cast<size_t> (size);
    SystemFontFallback::Face lato { load (data, size), readFontFileCoverage (data, bytes),
                                    readFontFileEmHeight (data, bytes) };
    return new FallbackTypeface (std::move (lato), createSystemFontFallback (style));
}

juce::Typeface::Ptr loadDisplayFace()
{
    const auto* screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();

    if (screen != nullptr && chooseDisplayOutlines (screen->scale) == DisplayOutlines::simplified)
        return load (BinaryData::Halcyra2_ttf, BinaryData::Halcyra2_ttfSize);

    return load (BinaryData::Halcyra3_ttf, BinaryData::Halcyra3_ttfSize);
}

/** Answers the framework's typeface look-ups. It is deleted along with the framework's own font
    caches, which a static object would outlive.

    Fonts refer to these typefaces by family and style, because a font made directly from a typeface
    loses it at the first change of style, and is named differently on each platform.
*/
class EmbeddedTypefaces final : public juce::LookAndFeel_V4, private juce::DeletedAtShutdown
{
public:
    EmbeddedTypefaces()
    {
        setDefaultLookAndFeel (this);
        juce::Typeface::clearTypefaceCache();
    }

    ~EmbeddedTypefaces() override { clearSingletonInstance(); }

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override
    {
        if (isDisplayFamily (font.getTypefaceName()))
            return displayFace;

        if (font.isItalic())
            return italicFace;

        if (font.isBold())
            return boldFace;

        return font.getTypefaceStyle() == hairlineStyle ? hairlineFace : regularFace;
    }

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (EmbeddedTypefaces)

private:
    const juce::Typeface::Ptr regularFace =
        loadText (BinaryData::LatoRegular_ttf, BinaryData::LatoRegular_ttfSize, { 400, false });
    const juce::Typeface::Ptr boldFace =
        loadText (BinaryData::LatoBold_ttf, BinaryData::LatoBold_ttfSize, { 700, false });
    const juce::Typeface::Ptr italicFace =
        loadText (BinaryData::LatoItalic_ttf, BinaryData::LatoItalic_ttfSize, { 400, true });
    const juce::Typeface::Ptr hairlineFace =
        loadText (BinaryData::LatoHairline_ttf, BinaryData::LatoHairline_ttfSize, { 100, false });
    const juce::Typeface::Ptr displayFace = loadDisplayFace();
};

JUCE_IMPLEMENT_SINGLETON (EmbeddedTypefaces)
} // namespace

void install()
{
    // Shut-down deletes in reverse order of creation, and the desktop must outlive its default
    // look-and-feel.
    juce::Desktop::getInstance();
    EmbeddedTypefaces::getInstance();
}

juce::Font regular (float height)
{
    return forName (textFamily, regularStyle, height);
}

juce::Font bold (float height)
{
    return forName (textFamily, boldStyle, height);
}

juce::Font display (float height)
{
    return forName (displayFamily, regularStyle, height);
}

juce::Font forName (const juce::String& typefaceName, const juce::String& style, float height)
{
    install();

    if (isDisplayFamily (typefaceName))
        return { displayFamily, regularStyle, height };

    // One name for the plain style keeps the framework's ten-entry typeface cache from churning.
    if (style.isEmpty() || style == juce::Font::getDefaultStyle())
        return { textFamily, regularStyle, height };

    return { textFamily, style, height };
}

DisplayOutlines chooseDisplayOutlines (double screenScale) noexcept
{
    return screenScale >= 2.0 ? DisplayOutlines::simplified : DisplayOutlines::detailed;
}
} // namespace fonts
