/*
 * Checks the browser's small rules without opening an editor: file names, stored column widths,
 * the placing of tags, shortened tag lists and abbreviated counts. Most tests run a table of
 * inputs and expected results through one function. Layouts and widths are first turned into text,
 * so that one comparison covers the whole result and a failure prints it readably.
 */
#include "browser/library/BankComponent.h"
#include "browser/library/ColumnWidths.h"
#include "browser/save/PresetFileNames.h"
#include "browser/widgets/PresetSummary.h"
#include "browser/widgets/TagLayout.h"
#include "editor/style/Fonts.h"
#include "tests/helpers/Printers.h"

#include <gtest/gtest.h>

namespace
{
juce::File getFolder()
{
    // Just a path; the rules under test work on names, and no file is written.
    return juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("User");
}

juce::String describe (const TagLayout& layout)
{
    juce::String text;

    // Each chip reads "left-right@top", so "70-110@0" is a chip 40 wide in the first row.
    for (const auto& chip : layout.chips)
        text << chip.getX() << "-" << chip.getRight() << "@" << chip.getY() << " ";

    return text + "in " + juce::String (layout.width) + "x" + juce::String (layout.height);
}
} // namespace

TEST (PresetFileNames, ATypedNameIsOneFileInsideTheFolder)
{
    // Separators and other forbidden characters become "_", and so does a leading dot:
    // "../../Escape" first gives ".._.._Escape", then "_._.._Escape". Names that Windows reserves
    // for devices get a "_" in front, even with an ending as in "COM1.take", but "Console" merely
    // starts like one.
    for (const auto& [typed, expected] :
         { std::pair { "Bass", "Bass.vtn" },
           { "Bass.vtn", "Bass.vtn" },
           { "Bass.VTN", "Bass.VTN.vtn" },
           { "Bus 1.5, #2 @ home", "Bus 1.5, #2 @ home.vtn" },
           { "../../Escape", "_._.._Escape.vtn" },
           { "..\\Escape", "_._Escape.vtn" },
           { ".vtn.old", "_.vtn" },
           { "/etc/x", "_etc_x.vtn" },
           { "C:\\x", "C__x.vtn" },
           { "~root", "~root.vtn" },
           { "a<b>\"|?*\tc", "a_b______c.vtn" },
           { "nul", "_nul.vtn" },
           { "COM1.take", "_COM1.take.vtn" },
           { "Console", "Console.vtn" },
           { "Bl\xc3\xa5 \xe5\xa4\xaa\xe9\xbc\x93", "Bl\xc3\xa5 \xe5\xa4\xaa\xe9\xbc\x93.vtn" } })
    {
        const auto file = presetFileNames::fileFor (juce::String::fromUTF8 (typed), getFolder());
        EXPECT_EQ (file.getFileName(), juce::String::fromUTF8 (expected));
        EXPECT_EQ (file.getParentDirectory(), getFolder());
    }

    for (const auto* noName : { "", ".", ".vtn" })
        EXPECT_FALSE (presetFileNames::isName (noName)) << noName;
}

TEST (PresetFileNames, AChosenFileGetsThePresetExtension)
{
    // ".qnel" gives way to the preset extension, while ".5" and ". John" belong to the name and
    // are kept. Unlike a typed name, a chosen file may have the extension in capitals.
    for (const auto& [chosen, expected] : { std::pair { "Lead", "Lead.vtn" },
                                            { "Lead.VTN", "Lead.VTN" },
                                            { "Lead.qnel", "Lead.vtn" },
                                            { "Bus 1.5", "Bus 1.5.vtn" },
                                            { "St. John", "St. John.vtn" } })
        EXPECT_EQ (presetFileNames::withPresetExtension (getFolder().getChildFile (chosen)),
                   getFolder().getChildFile (expected));
}

TEST (ColumnWidths, StoredWidthsAreUsedUnlessTheyAreAbsurd)
{
    // Unreadable or missing columns become 0, but a negative width or too large a sum rejects the
    // whole text. The last two cases guard against 32-bit overflow: the first sum would wrap to 1,
    // and 4294967396 would be read as a harmless 100.
    for (const auto& [stored, expected] :
         { std::pair { "30,200,100,300,270", "30,200,100,300,270" },
           { "30,x,100", "30,0,100,0,0" },
           { "", "0,0,0,0,0" },
           { "30,-5,100,100,100", "none" },
           { "30,800,800,100,100", "none" },
           { "2147483647,2147483647,1,1,1", "none" },
           { "30,4294967396,100,100,100", "none" } })
    {
        const auto widths = columns::fromText (stored);
        EXPECT_EQ (widths.has_value() ? columns::toText (*widths) : "none", expected);
    }
}

TEST (TagLayout, FullRowsAreStretchedAndTheLastIsCentred)
{
    // Rows are 18 high with gaps of 5. In the third case 60 + 5 + 90 fits into 205 but 65 more
    // does not, so the spare 50 is shared in proportion: 60 becomes 80 and 90 becomes 120. The
    // last row keeps its width and starts at (205 - 65) / 2 = 70.
    const std::pair<std::vector<float>, const char*> cases[] {
        { {}, "in 205x0" },
        { { 40, 20 }, "70-110@0 115-135@0 in 205x23" },
        { { 60, 90, 65 }, "0-80@0 85-205@0 70-135@23 in 205x46" },
        { { 500 }, "54-151@0 in 205x23" },
        { { 20, 500 }, "0-20@0 25-205@0 in 205x23" }
    };

    for (const auto& [widths, expected] : cases)
        EXPECT_EQ (describe (TagLayout::inRows (widths, 18.0f, 5.0f, 205)), expected);

    EXPECT_EQ (describe (TagLayout::inRows ({ 30, 30 }, 18.0f, 5.0f, 0)), "0-0@0 0-0@23 in 0x46");
    // Only the first two chips count for the centring: (205 - 65) / 2 = 70. The third follows
    // after them, and its right edge gives the width of 150.
    EXPECT_EQ (describe (TagLayout::inOneRow ({ 40, 20, 10 }, 2, 18.0f, 5.0f, { 205, 30 })),
               "70-110@0 115-135@0 140-150@0 in 150x30");
}

TEST (PresetSummary, AsManyTagsAreNamedAsFit)
{
    const juce::StringArray tags { "Warm", "Very Wide", "Bright And Rather Airy" };
    const auto font = fonts::regular (16.0f);

    for (const auto* expected : { "", "Warm + 2 more", "Warm, Very Wide + 1 more",
                                  "Warm, Very Wide, Bright And Rather Airy" })
        EXPECT_EQ (PresetSummary::abbreviateTags (tags, font, font.getStringWidth (expected)),
                   expected);
}

TEST (BankTile, LargeCountsAreAbbreviated)
{
    for (const auto& [count, expected] : { std::pair { 999, "999" },
                                           { 1000, "1.0K" },
                                           { 2'500'000, "2.5M" },
                                           { 999'999'999, "1000.0M" },
                                           { 1'000'000'000, "A LOT" } })
        EXPECT_EQ (PresetLibraryPage::BanksSection::BankComponent::formatCount (count), expected);
}
