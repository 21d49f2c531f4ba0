/*
 * Checks that long names and folder paths lose their middle to an ellipsis, while short ones come
 * back unchanged. Expected paths are built from the home folder's own full name, so that they hold
 * on each platform.
 */
#include "support/ShortenedText.h"
#include "tests/helpers/Printers.h"

#include <gtest/gtest.h>

namespace
{
const auto ellipsis = juce::String::charToString (0x2026);

TEST (ShortenedText, KeepsBothEndsOfWhatIsLong)
{
    EXPECT_EQ (shortenedName ("Pad"), "Pad");
    // Of 203 characters, 14 stay in front and 13 behind; with the ellipsis that makes 28.
    EXPECT_EQ (shortenedName (juce::String::repeatedString ("ab", 100) + "end"),
               "ababababababab" + ellipsis + "abababababend");
    // With room for one character, the ellipsis alone is left.
    EXPECT_EQ (elideMiddle ("abcdef", 1), ellipsis);

    // On Windows, the folder lies on the current drive and is written with its separators.
    const juce::File home ("/home/ada");
    const auto folder =
        home.getChildFile ("a folder of a great length/and another/Pellucidor/Presets/User");
    const auto withSeparators = [] (juce::String path)
    { return path.replace ("/", juce::File::getSeparatorString()); };

    // The home folder and the last three names stay; the two between give way.
    EXPECT_EQ (shortenedPath (folder),
               home.getFullPathName()
                   + withSeparators ("/" + ellipsis + "/Pellucidor/Presets/User"));
    EXPECT_EQ (shortenedPath (home.getChildFile ("Presets")),
               home.getChildFile ("Presets").getFullPathName());
}

TEST (ShortenedText, AnEllipsisInAFoldersOwnNameIsKeptAsItIs)
{
    const juce::File home ("/home/u");
    const auto named = "Drums" + ellipsis + "Kicks";

    EXPECT_EQ (shortenedPath (home.getChildFile ("Presets/" + named + "/Snare")),
               home.getChildFile ("Presets/" + named + "/Snare").getFullPathName());
    // Here the named folder lies in the part cut out, so the one ellipsis left is the mark of the
    // cut.
    EXPECT_EQ (shortenedPath (home.getChildFile ("a folder of a great length/" + named
                                                 + "/and another/Pellucidor/Presets/User")),
               home.getFullPathName()
                   + juce::String ("/" + ellipsis + "/Pellucidor/Presets/User")
                         .replace ("/", juce::File::getSeparatorString()));
}
} // namespace
