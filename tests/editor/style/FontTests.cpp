/*
 * Checks which typeface a request for a font ends in, mostly by comparing typeface pointers,
 * descriptions and drawn outlines. The tests on the widget fixture use its look and feel, scale
 * and parameters. The lifetime test does without the fixture, because it deletes the objects that
 * JUCE frees at shutdown and then counts who still holds the typefaces.
 */
#include "editor/style/Fonts.h"
#include "editor/style/VerdantineLookAndFeel.h"
#include "editor/widgets/VerdantineComboBox.h"
#include "tests/editor/style/GlyphOutline.h"
#include "tests/editor/widgets/WidgetFixture.h"

#include <set>

namespace
{
using FontTest = WidgetFixture;

TEST_F (FontTest, EveryStyleHasAnEmbeddedTypefaceWhateverTheSystemHas)
{
    // Starts with the display outline, so each style below must differ from it as well as from the
    // styles before it. An insertion that finds an equal outline reports false.
    std::set<juce::String> shapes { outlineOf (fonts::display (14.0f), 'a') };

    for (const auto* style : { "Regular", "Bold", "Italic", "Narrow" })
    {
        const auto font = fonts::forName ({}, style, 14.0f);

        EXPECT_TRUE (shapes.insert (outlineOf (font, 'a')).second) << style;
        // An unknown family name falls back on the style alone and gives the very same typeface
        // object.
        EXPECT_EQ (juce::Font ("Not Installed", style, 14.0f).getTypefacePtr(),
                   font.getTypefacePtr());
    }

    EXPECT_EQ (juce::Font().getTypefacePtr(), fonts::regular (14.0f).getTypefacePtr());
    // The heights differ on purpose: one typeface object serves them both.
    EXPECT_EQ (fonts::regular (9.0f).italicised().getTypefacePtr(),
               fonts::forName ({}, "Italic", 14.0f).getTypefacePtr());
}

TEST_F (FontTest, EveryTypefaceDrawsEveryCharacterThatIsShownOrTyped)
{
    constexpr juce::juce_wchar infinity = 0x221e, increment = 0x2206, unassigned = 0x0378;
    std::vector<juce::juce_wchar> characters { infinity, increment };

    // Starts after the space, which has no outline and would fail the check below.
    for (juce::juce_wchar character = '!'; character <= '~'; ++character)
        characters.push_back (character);

    for (const auto& font : { fonts::regular (14.0f), fonts::bold (14.0f),
                              fonts::regular (14.0f).italicised(), fonts::display (14.0f) })
    {
        const auto missing = outlineOf (font, unassigned);

        for (const auto character : characters)
        {
            const auto outline = outlineOf (font, character);
            EXPECT_TRUE (outline.isNotEmpty() && outline != missing)
                << font.toString() << " lacks " << static_cast<int> (character);
        }
    }
}

TEST_F (FontTest, TheFiguresOfReadOutsShareOneWidth)
{
    const auto font = fonts::display (14.0f);

    // With equal widths a number keeps its place while its digits change.
    for (juce::juce_wchar figure = '0'; figure <= '9'; ++figure)
        EXPECT_EQ (font.getStringWidthFloat (juce::String::charToString (figure)),
                   font.getStringWidthFloat ("0"));
}

TEST_F (FontTest, ALabelsFontIsMappedByNameThenStyleAndLimitedToTheLabel)
{
    // The height is the requested 31.7 without its fraction, or the label's height if that is
    // smaller: a label of 40 gives 31, one of 20 gives 20. Names are compared with case, so
    // "Halcyra" gives the display font in spite of its bold style, while "halcyra" is unknown and
    // falls back on the style.
    const struct
    {
        const char* name;
        const char* style;
        int labelHeight;
        juce::Font expected;
    } cases[] {
        { "Rododeve", "Regular", 20, fonts::display (20.0f) },
        { "Halcyra", "Bold", 40, fonts::display (31.0f) },
        { "halcyra", "Bold", 40, fonts::bold (31.0f) },
        { "", "<Regular>", 40, fonts::regular (31.0f) },
    };

    juce::Label label;

    for (const auto& [name, style, labelHeight, expected] : cases)
    {
        label.setFont ({ name, style, 31.7f });
        label.setSize (100, labelHeight);
        EXPECT_EQ (lookAndFeel.getLabelFont (label).toString(), expected.toString());
    }

    // The label still has the last case's unnamed regular font, yet values get the display font,
    // with the fraction of the height kept.
    EXPECT_EQ (lookAndFeel.getValueLookAndFeel().getLabelFont (label), fonts::display (31.7f));
    EXPECT_EQ (lookAndFeel.getFont ("Rododeve", 9.0f), fonts::display (9.0f));
    EXPECT_EQ (lookAndFeel.getFont ("AvenirBold", 9.0f), fonts::bold (9.0f));
    // Looked up this way, the name gives the regular font, unlike in a label.
    EXPECT_EQ (lookAndFeel.getFont ("Halcyra", 9.0f), fonts::regular (9.0f));
}

TEST_F (FontTest, MenusAndComboBoxesFollowTheScale)
{
    // At twice the scale the menu's 14 becomes 28 and the plain box's 15 becomes 30, while the
    // bound box doubles the height it was given.
    automate (scale, 2.0f);
    juce::ComboBox plain;
    VerdantineComboBox bound (choice, ticks);
    bound.setFontHeight (14.0f);

    EXPECT_EQ (lookAndFeel.getPopupMenuFont(), fonts::bold (28.0f));
    EXPECT_EQ (lookAndFeel.getComboBoxFont (plain), fonts::regular (30.0f));
    EXPECT_EQ (lookAndFeel.getComboBoxFont (bound), fonts::regular (28.0f));
}

TEST (FontLifetimeTest, TypefacesGoWithTheFrameworkAndComeBackWithIt)
{
    auto typeface = fonts::display (14.0f).getTypefacePtr();
    // A second request, even at another height, shares the typeface that the first one made.
    EXPECT_EQ (fonts::display (20.0f).getTypefacePtr(), typeface);

    // Text that needed the system's fonts: they go with the typeface that found them.
    auto text = fonts::regular (14.0f).getTypefacePtr();
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (fonts::regular (14.0f), juce::CharPointer_UTF8 ("\xe5\xa4\x9c \xd9\x84"),
                          0, 0);
    glyphs.draw (juce::Graphics (juce::Image (juce::Image::ARGB, 40, 20, true)));
    // The glyphs hold fonts, and these hold their typefaces; without this the count below would be
    // higher than one.
    glyphs.clear();

    // Does what the end of the framework does. After it the two local pointers must be the last
    // owners, so any cache that kept a typeface shows up in the counts.
    juce::DeletedAtShutdown::deleteAll();
    EXPECT_EQ (typeface->getReferenceCount(), 1);
    EXPECT_EQ (text->getReferenceCount(), 1);

    // Asking again after the deletion must build the typeface anew rather than reach for a deleted
    // one.
    EXPECT_EQ (fonts::display (14.0f).getTypefacePtr()->getName(), "Halcyra");
}

TEST (DisplayOutlinesTest, TheSimplifiedOnesBeginAtTwiceTheDensity)
{
    // The limit itself belongs to the simplified side.
    EXPECT_EQ (fonts::chooseDisplayOutlines (1.99), fonts::DisplayOutlines::detailed);
    EXPECT_EQ (fonts::chooseDisplayOutlines (2.0), fonts::DisplayOutlines::simplified);
}
} // namespace
