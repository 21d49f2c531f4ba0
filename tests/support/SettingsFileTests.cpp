/*
 * Writes settings in a temporary folder and reads them back, between SettingsFile and the
 * framework's PropertiesFile in both directions, then with SettingsFile alone. Inner scopes end
 * the writing object before another one opens the same file, except where a value must already be
 * on disk while its writer still lives.
 */
#include "support/SettingsFile.h"
#include "tests/helpers/RandomText.h"
#include "tests/helpers/TemporaryFolder.h"

#include <juce_data_structures/juce_data_structures.h>

#include <gtest/gtest.h>

namespace
{
TEST (SettingsFile, KeepsTheFrameworksFormatBothWays)
{
    const TemporaryFolder folder;
    const auto file = folder / "settings";
    const auto markup = juce::String ("<tag a=\"1\"/>");

    {
        // PropertiesFile saves what is pending when it is destroyed, so the scope must close
        // before ours reads.
        juce::PropertiesFile theirs (file, {});
        theirs.setValue ("plain", "text & <more>");
        theirs.setValue ("markup", markup);
    }

    SettingsFile ours (file);
    EXPECT_EQ (ours.getValue ("plain"), "text & <more>");
    EXPECT_EQ (ours.getValue ("markup"), markup);

    // The framework reads the file right after this, with ours still alive, so the value must have
    // been written by the time the call returns.
    ours.setValue ("added", 3);
    juce::PropertiesFile theirs (file, {});
    EXPECT_EQ (theirs.getAllProperties().size(), 3);
    EXPECT_EQ (theirs.getValue ("markup"), markup);
    EXPECT_EQ (theirs.getIntValue ("added"), 3);
}

TEST (SettingsFile, ReadsManyValuesAndKeepsTheLastOfAKeyGivenTwice)
{
    const TemporaryFolder folder;
    juce::MemoryOutputStream text;
    text << "<PROPERTIES>";

    // The framework's own reader looks through every key before it adds one.
    for (int index = 0; index < 8'000; ++index)
        text << "<VALUE name=\"" << index << "\" val=\"v\"/>";

    // Key 0 comes a second time: the count stays at 8000 and its value turns from v to last.
    text << "<VALUE name=\"0\" val=\"last\"/></PROPERTIES>";

    SettingsFile settings (folder.write ("settings", text.toString()));
    EXPECT_EQ (settings.getAllProperties().size(), 8'000);
    EXPECT_EQ (settings.getValue ("0"), "last");
}

TEST (SettingsFile, ReadsBackEveryTextThatItWrites)
{
    const TemporaryFolder folder;
    const auto file = folder / "settings";
    juce::Random random (21);
    juce::String author;

    // Runs through the 64 characters from 0x410 to 0x44f again and again, all outside ASCII.
    for (int index = 0; index < 300; ++index)
        author += juce::String::charToString (static_cast<juce::juce_wchar> (0x410 + index % 64));

    juce::StringPairArray written;

    {
        SettingsFile settings (file);
        settings.setValue ("author", author);

        for (int index = 0; index < 30; ++index)
            settings.setValue (juce::String (index) + makeRandomText (random, 10),
                               makeRandomText (random, 200));

        written = settings.getAllProperties();
    }

    // Asserted first, so that a file beyond the bound is not mistaken for a text read wrongly.
    ASSERT_LE (file.getSize(), SettingsFile::maximumSize);
    EXPECT_EQ (SettingsFile (file).getAllProperties(), written);
}
} // namespace
