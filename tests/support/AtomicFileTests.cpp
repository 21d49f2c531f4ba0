#include "support/AtomicFile.h"
#include "tests/helpers/FileSizeLimit.h"
#include "tests/helpers/Printers.h"
#include "tests/helpers/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
int countEntries (const TemporaryFolder& folder)
{
    return folder.get().getNumberOfChildFiles (juce::File::findFilesAndDirectories);
}

TEST (AtomicFile, ReplacesWithExactlyTheNewBytes)
{
    const TemporaryFolder folder;
    const auto file = folder.write (juce::String::fromUTF8 ("Bäss 1.5 ∞.vtn"), "a longer old text");

    for (const auto& text : { juce::String::fromUTF8 ("né\nw\r\n"), juce::String() })
    {
        ASSERT_TRUE (writeAtomically (file, text).wasOk());
        EXPECT_EQ (file.loadFileAsString(), text);
        EXPECT_EQ (countEntries (folder), 1);
    }

    ASSERT_TRUE (copyAtomically (folder.write ("source", "copied"), file, 1024).wasOk());
    EXPECT_EQ (file.loadFileAsString(), "copied");
}

TEST (AtomicFile, ReportsWhatItCannotDoAndLeavesNoTrace)
{
    const TemporaryFolder folder;
    const auto kept = folder.write ("folder/kept", "old");

    EXPECT_TRUE (writeAtomically (folder / "missing/file", "text").failed());
    EXPECT_TRUE (writeAtomically (folder / "folder", "text").failed());
    EXPECT_TRUE (copyAtomically (folder / "missing", kept, 1024).failed());
    EXPECT_TRUE (copyAtomically (folder / "folder", kept, 1024).failed());

    EXPECT_EQ (kept.loadFileAsString(), "old");
    EXPECT_EQ (countEntries (folder), 1);
}

// A name of 128 characters takes 256 bytes in UTF-8, one more than Linux allows.
TEST (AtomicFile, KnowsWhichNamesTheSystemTakes)
{
    const TemporaryFolder folder;
    const auto twoBytes = juce::String::fromUTF8 ("é");
    auto taken = 0;

    for (const auto& name :
         { juce::String::repeatedString ("a", 255), juce::String::repeatedString ("a", 256),
           juce::String::repeatedString (twoBytes, 127) + "a",
           juce::String::repeatedString (twoBytes, 128), juce::String::repeatedString ("a", 300) })
    {
        SCOPED_TRACE (name.length());
        const auto file = folder / name;
        const auto hasRoom = hasRoomForName (file);
        const auto written = writeAtomically (file, "text");

        EXPECT_EQ (written.wasOk(), hasRoom) << written.getErrorMessage();
        taken += written.wasOk() ? 1 : 0;
        EXPECT_EQ (countEntries (folder), taken);
    }

    EXPECT_FALSE (hasRoomForName (folder / juce::String::repeatedString ("folder/", 700)));
}

#if JUCE_LINUX
TEST (AtomicFile, KeepsTheOldFileWhenTheDiskFillsUp)
{
    const TemporaryFolder folder;
    const auto file = folder.write ("file", "old");

    // Below and above the stream's buffer, which fail in different ways.
    for (const auto size : { 200, 200'000 })
    {
        const auto result = [&]
        {
            const FileSizeLimit limit (100);
            return writeAtomically (file, juce::String::repeatedString ("x", size));
        }();

        EXPECT_TRUE (result.failed());
        EXPECT_EQ (file.loadFileAsString(), "old");
        EXPECT_EQ (countEntries (folder), 1);
    }
}
#endif
} // namespace
