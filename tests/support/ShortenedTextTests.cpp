#include "support/ShortenedText.h"
#include "tests/helpers/Printers.h"

#include <gtest/gtest.h>

namespace
{
const auto ellipsis = juce::String::charToString (0x2026);

TEST (ShortenedText, KeepsBothEndsOfWhatIsLong)
{
    EXPECT_EQ (shortenedName ("Pad"), "Pad");
    EXPECT_EQ (shortenedName (juce::String::repeatedString ("ab", 100) + "end"),
               "ababababababab" + ellipsis + "abababababend");
    EXPECT_EQ (elideMiddle ("abcdef", 1), ellipsis);

    const juce::File folder ("/home/ada/a folder of a great length/and another/Pellucidor/Presets/"
                             "User");
    EXPECT_EQ (shortenedPath (folder), "/home/ada/" + ellipsis + "/Pellucidor/Presets/User");
    EXPECT_EQ (shortenedPath (juce::File ("/home/ada/Presets")), "/home/ada/Presets");
}
} // namespace
