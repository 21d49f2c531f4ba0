/*
 * Checks that a file is replaced as a whole or not at all, by writing and by copying. Most tests
 * put an old file in a temporary folder, attempt a write, then compare the content and count the
 * folder's entries, since a leftover temporary file would raise the count. Failures are brought
 * about by impossible targets, overlong names, size limits and a small full disk. The last tests
 * tell links by their owner: one is written through, the other replaced.
 */
#include "support/AtomicFile.h"
#include "tests/helpers/FileSizeLimit.h"
#include "tests/helpers/FullDisk.h"
#include "tests/helpers/Printers.h"
#include "tests/helpers/SecondUser.h"
#include "tests/helpers/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
/** Links that lead nowhere included. */
int countEntries (const juce::File& folder)
{
    // Looks at one level, so a subfolder counts as one entry whatever it holds.
    const std::filesystem::directory_iterator entries (folder.getFullPathName().toStdString());
    return static_cast<int> (std::distance (begin (entries), end (entries)));
}

int countEntries (const TemporaryFolder& folder)
{
    return countEntries (folder.get());
}

TEST (AtomicFile, ReplacesWithExactlyTheNewBytes)
{
    const TemporaryFolder folder;
    const auto file = folder.write (juce::String::fromUTF8 ("Bäss 1.5 ∞.vtn"), "a longer old text");

    // The first text has a two-byte character and both kinds of line ending, which must reach the
    // disk unchanged. The second is empty and must leave an empty file, not the previous text.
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

    // In turn: a parent that does not exist, a folder where the file should go, a source that does
    // not exist, and a folder as the source.
    EXPECT_TRUE (writeAtomically (folder / "missing/file", "text").failed());
    EXPECT_TRUE (writeAtomically (folder / "folder", "text").failed());
    EXPECT_TRUE (copyAtomically (folder / "missing", kept, 1024).failed());
    EXPECT_TRUE (copyAtomically (folder / "folder", kept, 1024).failed());

    EXPECT_EQ (kept.loadFileAsString(), "old");
    EXPECT_EQ (countEntries (folder), 1);
}

#if ! JUCE_WINDOWS
// A name of 128 characters takes 256 bytes in UTF-8, one more than Linux allows. Windows counts in
// UTF-16 instead, but its build is tested here on a disk of Linux's, whose limit is in bytes.
TEST (AtomicFile, KnowsWhichNamesTheSystemTakes)
{
    const TemporaryFolder folder;
    const auto twoBytes = juce::String::fromUTF8 ("é");
    auto taken = 0;

    // In bytes these are 255, 256, 255, 256 and 300, so both alphabets are tried right at the
    // limit and one past it. The prediction must agree with what the write then does, and a
    // refused name must add no entry.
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

    // Each folder name is short, but 700 of them make 4900 characters, more than the 4096 bytes
    // that Linux allows a path.
    EXPECT_FALSE (hasRoomForName (folder / juce::String::repeatedString ("folder/", 700)));
}
#endif

#if JUCE_LINUX
TEST (AtomicFile, KeepsTheOldFileWhenTheDiskFillsUp)
{
    const TemporaryFolder folder;
    const auto file = folder.write ("file", "old");

    // Below and above the stream's buffer, which fail in different ways.
    for (const auto size : { 200, 200'000 })
    {
        // The limit lives inside the lambda, so it covers the write and not the checks that
        // follow.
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

TEST (AtomicFile, KeepsTheOldFileOnARealFullDisk)
{
    const TemporaryFolder folder;
    const FullDisk disk (folder / "Full");

    if (! disk.isMounted())
        GTEST_SKIP() << "mounting a small disk takes root";

    const auto file = folder.write ("Full/file", "old");
    // The old file has to be there first, as a full disk would have no room for it.
    disk.fill();

    for (const auto size : { 200, 200'000 })
    {
        EXPECT_EQ (
            writeAtomically (file, juce::String::repeatedString ("x", size)).getErrorMessage(),
            "No space left on device");
        EXPECT_EQ (file.loadFileAsString(), "old");
        EXPECT_EQ (countEntries (folder / "Full"), 2) << "the file and the filler";
    }
}

TEST (AtomicFile, RefusesWhatWouldPassTheProcesssSizeLimitBeforeTheSystemEndsTheProcess)
{
    // Each limit is set in a child process that EXPECT_EXIT starts, so this process keeps its own.
    // The child exits with 0 just for the expected message; being ended by the signal would fail
    // the check too. The 200000 bytes are more than the largest limit of 65536.
    const TemporaryFolder folder;
    const auto file = folder.write ("file", "old");

    // As in a host, which leaves the signal that the system sends at such a write as it was. A
    // write that starts below the limit is only cut short, one that starts at it ends the process.
    for (const rlim_t bytes : { 100UL, 8192UL, 16384UL, 65536UL })
        EXPECT_EXIT (
            {
                rlimit limit {};
                getrlimit (RLIMIT_FSIZE, &limit);
                limit.rlim_cur = bytes;
                setrlimit (RLIMIT_FSIZE, &limit);

                const auto result =
                    writeAtomically (file, juce::String::repeatedString ("x", 200'000));
                std::_Exit (result.getErrorMessage() == "File too large" ? 0 : 1);
            },
            testing::ExitedWithCode (0), "")
            << bytes;

    // The children worked on the same disk, so whatever they changed or left behind shows here.
    EXPECT_EQ (file.loadFileAsString(), "old");
    EXPECT_EQ (countEntries (folder), 1);
}

TEST (AtomicFile, WritesThroughALinkOfThisUsersBesideItsTarget)
{
    const TemporaryFolder folder;
    const auto target = folder.write ("Elsewhere/target", "old");
    const auto chained = folder / "Elsewhere/chained";
    const auto links = folder / "Links";
    ASSERT_TRUE (links.createDirectory().wasOk());
    ASSERT_TRUE (target.createSymbolicLink (chained, false));

    // The relative targets start from the folder of the link, not from the working directory. The
    // chained one reaches the file through a second link, and the dangling one names a file that
    // the write has to create.
    const std::pair<const char*, juce::String> cases[] {
        { "absolute", target.getFullPathName() },
        { "relative", "../Elsewhere/target" },
        { "chained", chained.getFullPathName() },
        { "dangling", "../Elsewhere/new" },
    };

    for (const auto& [kind, pointsTo] : cases)
    {
        SCOPED_TRACE (kind);
        const auto link = links.getChildFile (kind);
        // Called directly so that the link holds the text exactly as listed, relative paths
        // included.
        ASSERT_EQ (symlink (pointsTo.toRawUTF8(), link.getFullPathName().toRawUTF8()), 0);

        ASSERT_TRUE (writeAtomically (link, juce::String ("new ") + kind).wasOk());

        EXPECT_TRUE (link.isSymbolicLink());
        EXPECT_EQ (link.getLinkedTarget().loadFileAsString(), juce::String ("new ") + kind);
        EXPECT_EQ (countEntries (links), 1) << "only the link";
        // Clears the folder, so the next kind again counts a single entry.
        link.deleteFile();
    }

    // The target, the link chained to it and the file made through the dangling link. Anything
    // more would be a leftover beside a target.
    EXPECT_EQ (countEntries (folder / "Elsewhere"), 3);
}

TEST (AtomicFile, ReplacesALinkOfAnotherUsersInsteadOfWritingThroughIt)
{
    if (! secondUser::canBePlayed())
        GTEST_SKIP() << "playing another user takes root";

    const TemporaryFolder folder;
    const auto usersFile = folder.write ("Home/.bashrc", "# the user's own\n");
    const auto link = folder / ".favorites";
    // The link leads to a file that must stay as it is, and the link itself is handed to the
    // second user, which is what sets this case apart from the test above.
    ASSERT_TRUE (usersFile.createSymbolicLink (link, false) && secondUser::own (link));

    ASSERT_TRUE (writeAtomically (link, "marks").wasOk());

    // The marks must end up in a regular file in the link's place, with the file it pointed to
    // untouched.
    EXPECT_FALSE (link.isSymbolicLink());
    EXPECT_EQ (link.loadFileAsString(), "marks");
    EXPECT_EQ (usersFile.loadFileAsString(), "# the user's own\n");
}
#endif
} // namespace
