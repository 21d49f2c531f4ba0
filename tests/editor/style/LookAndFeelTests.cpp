/*
 * Checks what the look and feel hands to widgets: the colours of the schemes, the brackets around
 * controls, the sizes of menu items and the position of tooltips. Brackets are compared as text: a
 * control is rendered a few pixels high and traced into rows of characters, so a failure prints a
 * readable picture. The last test passes plain rectangles to the placement function and needs no
 * look and feel.
 */
#include "editor/style/TooltipPlacement.h"
#include "editor/widgets/VerdantineLabel.h"
#include "tests/editor/widgets/WidgetFixture.h"
#include "tests/helpers/Screen.h"

namespace
{
using LookAndFeelTest = WidgetFixture;
using enum VerdantineLookAndFeel::ColourIds;

/** One character for each pixel: '#' where this colour covers about half of it or more. */
juce::String trace (const juce::Image& image, juce::Colour colour)
{
    juce::String rows;

    for (int y = 0; y < image.getHeight(); ++y)
    {
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto pixel = image.getPixelAt (x, y);
            // An alpha above 100 of 255 is enough, so a pixel covered by a little under half still
            // counts. Fainter ones become dots whatever their colour.
            rows << (pixel.getAlpha() > 100 && isAlike (pixel, colour) ? '#' : '.');
        }

        // The last row gets a line break too, so expected pictures must end with one.
        rows << '\n';
    }

    return rows;
}

TEST_F (LookAndFeelTest, EachSchemeReplacesTheColoursOfTheLast)
{
    const struct
    {
        int id;
        // Indexed by the scheme's number. The first byte is the alpha: 0x0058423a is fully
        // transparent in scheme 0, while scheme 2 has 0x2678d9ce for the same id.
        std::array<juce::uint32, ColourScheme::count> argb;
    } cases[] {
        { backgroundColourId, { 0xfffafaf7, 0xff1a1a1a, 0xff000000 } },
        { foregroundAltColourId, { 0xff58423a, 0xffc1c1c1, 0xff78d9ce } },
        { waveformColourId, { 0xff14643b, 0xffeb6841, 0xfff9f6ff } },
        { subtleFillColourId, { 0x0058423a, 0x04c1c1c1, 0x2678d9ce } },
        { highlightColourId, { 0x33c44e28, 0x3300a0b0, 0x3378d9ce } },
        { meterBottomColourId, { 0xff0e482a, 0xff00353a, 0xffa066ca } },
        { statusGoodColourId, { 0xff1d6923, 0xff5ca659, 0xff5ea65a } },
        { statusWarningColourId, { 0xff9d5e00, 0xffd18522, 0xffc78941 } },
        { statusErrorColourId, { 0xffc74a30, 0xffed6648, 0xffe1785f } },
        { juce::Label::textColourId, { 0xff58423a, 0xffc1c1c1, 0xffdeeae8 } },
        { VerdantineLabel::highlightedBackgroundColourId, { 0xffc44e28, 0xff00a0b0, 0xff78d9ce } },
    };

    // Scheme 0 is checked after scheme 2 and again after scheme 1, so a colour that one of them
    // sets and scheme 0 forgets to replace would be found.
    for (const auto scheme : { 2, 0, 1, 0 })
    {
        lookAndFeel.setColourScheme (scheme);

        for (const auto& [id, argb] : cases)
            EXPECT_EQ (lookAndFeel.findColour (id).toString(),
                       juce::Colour (argb[static_cast<size_t> (scheme)]).toString())
                << "id " << std::hex << id << " in scheme " << scheme;

        // Values have a look and feel of their own, which has to follow each change of scheme.
        EXPECT_EQ (
            lookAndFeel.getValueLookAndFeel().findColour (juce::TooltipWindow::backgroundColourId),
            lookAndFeel.findColour (backgroundColourId));
    }

    // Relies on the ids being consecutive from the first to the last named here. An id added
    // between them needs a colour too, or this fails.
    for (int id = backgroundColourId; id <= statusErrorColourId; ++id)
        EXPECT_TRUE (lookAndFeel.isColourSpecified (id)) << std::hex << id;
}

TEST_F (LookAndFeelTest, BracketsLieOnWholePixels)
{
    const auto accent = lookAndFeel.findColour (accentColourId);

    juce::ToggleButton toggle ("not drawn");
    place (toggle, 12, 8);

    // The lines are one pixel wide. If they lay between two pixels they would cover both by half,
    // and since half passes the threshold of the trace, they would appear doubled.
    EXPECT_EQ (trace (render (toggle), accent), "..##....##..\n"
                                                "..#......#..\n"
                                                "..#......#..\n"
                                                "..#......#..\n"
                                                "..#......#..\n"
                                                "..#......#..\n"
                                                "..#......#..\n"
                                                "..##....##..\n");

    juce::ComboBox box;
    box.setColour (juce::ComboBox::outlineColourId, juce::Colours::blue); // not consulted
    place (box, 24, 8);

    // The top line turns down by one pixel at both ends and the bottom line is straight. Brackets
    // drawn in the blue set above would vanish from this trace, which counts the accent alone.
    EXPECT_EQ (trace (render (box), accent), "........................\n"
                                             ".######################.\n"
                                             ".#....................#.\n"
                                             "........................\n"
                                             "........................\n"
                                             "........................\n"
                                             ".######################.\n"
                                             "........................\n");
}

TEST_F (LookAndFeelTest, MenuItemsAreHalfAgainAsHighAsTheirText)
{
    // Measured here, since the width of the text depends on the typeface.
    const auto textWidth = lookAndFeel.getPopupMenuFont().getStringWidth ("Item");

    // Without a standard height a text item takes one and a half times the 14 of the menu font,
    // which is 21; a standard height of 20 gives 30. The width adds twice that height to the text:
    // 42 and 60. A separator is 10 high by default, or else half the standard height rounded down,
    // so 15 gives 7.
    const struct
    {
        bool isSeparator;
        int standardHeight, width, height;
    } cases[] {
        { true, 0, 50, 10 },
        { true, 15, 50, 7 },
        { false, 0, textWidth + 42, 21 },
        { false, 20, textWidth + 60, 30 },
    };

    for (const auto& [isSeparator, standardHeight, width, height] : cases)
    {
        juce::Point<int> size;
        lookAndFeel.getIdealPopupMenuItemSize ("Item", isSeparator, standardHeight, size.x, size.y);
        EXPECT_EQ (size, juce::Point (width, height));
    }
}

TEST_F (LookAndFeelTest, ATooltipWrapsAndOpensTowardTheMiddleOfTheScreen)
{
    const juce::Rectangle screen (1600, 1000);
    const auto text = juce::String::repeatedString ("a long tip ", 20);

    const auto fromUpperLeft = lookAndFeel.getTooltipBounds (text, { 100, 100 }, screen);
    const auto fromLowerRight = lookAndFeel.getTooltipBounds (text, { 1500, 900 }, screen);

    // The text has 220 characters, so it stays within this width only by wrapping.
    EXPECT_LE (fromUpperLeft.getWidth(), 410);
    // The tip begins 10 to the right of the pointer and 6 below it. Near the opposite corner the
    // offsets are mirrored, so there it ends at 1500 - 10 and 900 - 6.
    EXPECT_EQ (fromUpperLeft.getTopLeft(), juce::Point (110, 106));
    EXPECT_EQ (fromLowerRight.getBottomRight(), juce::Point (1490, 894));
}

TEST (TooltipPlacement, ATipStaysInItsWindowWhereItFitsAndAlwaysOnTheScreen)
{
    const juce::Rectangle screen (1600, 1000);
    const juce::Rectangle editor (40, 40, 900, 612);
    const juce::Rectangle<int> tip (134, 20);

    // A tip of 134 by 20 beside a pointer at 900, 120 would reach from 910 to 1044, past the
    // window's edge at 940. It goes to the left instead, at 900 - 10 - 134 = 756, and 6 below the
    // pointer at 126. In the window 100 wide no side can hold a tip of 400, so it may stick out of
    // the window but not off the screen.
    const std::tuple<const char*, juce::Point<int>, juce::Rectangle<int>, juce::Rectangle<int>,
                     const char*>
        cases[] {
            { "left of a pointer near the window's right edge",
              { 900, 120 },
              editor,
              tip,
              "756 126 134 20" },
            { "above a pointer near its bottom", { 60, 600 }, editor, tip, "70 574 134 20" },
            { "within the part of the window on the screen",
              { 350, 50 },
              { -100, 0, 500, 500 },
              tip,
              "206 56 134 20" },
            { "across a window too narrow for it",
              { 90, 120 },
              { 40, 40, 100, 100 },
              { 400, 20 },
              "100 94 400 20" },
            { "on the screen at its edge", { 1590, 990 }, screen, tip, "1446 964 134 20" },
        };

    // The expected text lists x, y, width and height.
    for (const auto& [name, pointer, window, size, expected] : cases)
        EXPECT_EQ (placeTooltip (size, pointer, window, screen).toString(), expected) << name;
}
} // namespace
