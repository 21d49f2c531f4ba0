/*
 * Sets competing writers on one log file, and opens a folder's rights to everybody to see it
 * refused. Threads play the part of separate instances, sharing the file's path and little else.
 * Failures are gathered as messages or counts while the threads run and are judged after both have
 * been joined.
 */
#include "support/OwnFile.h"
#include "tests/helpers/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <system_error>
#include <thread>

#if JUCE_WINDOWS
#include <aclapi.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
TEST (OwnFile, InstancesAppendingAtOnceKeepEveryLineWhole)
{
    const TemporaryFolder folder;
    const auto file = folder / "own.log";
    // One list for each thread, so that neither needs a lock; they are read after the joins.
    juce::StringArray reasons[2];

    const auto append = [&] (int instance)
    {
        // Instance 0 writes forty times a, instance 1 forty times b, so a torn or mixed line can
        // be told from a whole one.
        const auto line = std::string (40, static_cast<char> ('a' + instance)) + "\n";

        for (int appended = 0; appended < 500; ++appended)
            if (const auto result = appendToOwnFile (file, line, 1 << 30); result.failed())
                reasons[instance].addIfNotAlreadyThere (result.getErrorMessage());
    };

    std::thread first (append, 0), second (append, 1);
    first.join();
    second.join();

    for (const auto& each : reasons)
        EXPECT_TRUE (each.isEmpty()) << each.joinIntoString ("; ");
    auto lines = juce::StringArray::fromLines (file.loadFileAsString());
    lines.removeEmptyStrings();

    // Two instances with 500 lines each: a lost line would lower the count even if the rest were
    // whole.
    EXPECT_EQ (lines.size(), 1000);

    for (const auto& line : lines)
        ASSERT_TRUE (line == juce::String::repeatedString ("a", 40)
                     || line == juce::String::repeatedString ("b", 40))
            << line;
}

TEST (OwnFile, AFolderThatOthersMayWriteIsNotTakenForTheUsersOwn)
{
    const TemporaryFolder folder;
    const auto own = folder / "own";
    // The folder is accepted when new, so the refusal below must come from the rights changed in
    // between.
    ASSERT_TRUE (makeOwnFolder (own).wasOk());

#if JUCE_WINDOWS
    EXPLICIT_ACCESSW everybody {};
    BuildExplicitAccessWithNameW (&everybody, const_cast<LPWSTR> (L"EVERYONE"), GENERIC_ALL,
                                  GRANT_ACCESS, NO_INHERITANCE);
    // Built from no earlier list, so it holds the one entry for everybody.
    PACL list = nullptr;
    ASSERT_EQ (SetEntriesInAclW (1, &everybody, nullptr, &list), ERROR_SUCCESS);
    const auto set = SetNamedSecurityInfoW (
        const_cast<LPWSTR> (own.getFullPathName().toWideCharPointer()), SE_FILE_OBJECT,
        DACL_SECURITY_INFORMATION, nullptr, nullptr, list, nullptr);
    // Freed before the result is asserted, since a failing assertion leaves the test at once.
    LocalFree (list);
    ASSERT_EQ (set, ERROR_SUCCESS);
#else
    ASSERT_EQ (chmod (own.getFullPathName().toRawUTF8(), 0777), 0);
#endif

    EXPECT_EQ (makeOwnFolder (own).getErrorMessage(), "other users may write the folder");
}

#if JUCE_LINUX
TEST (OwnFile, ANameThatGoesBetweenFindingAndOpeningTheFileIsMadeAfresh)
{
    const TemporaryFolder folder;
    const auto file = folder / "own.log";
    const auto path = file.getFullPathName().toStdString();
    const auto away = path + ".old";

    // Another instance of the user's, making the log and moving it away again, as a rotation might.
    std::atomic<bool> stop { false };
    std::thread other (
        [&]
        {
            // Each round makes the name and takes it away again, so the appends below meet it both
            // present and gone.
            while (! stop)
            {
                if (const auto handle = ::open (path.c_str(), O_WRONLY | O_CREAT, 0600);
                    handle >= 0)
                    ::close (handle);

                ::rename (path.c_str(), away.c_str());
            }
        });

    // The move may also leave a log that was open with no name, which is refused; but a name that
    // has gone is never a reason to fail.
    const auto missing = std::generic_category().message (ENOENT);
    int failed = 0;

    // Counts instead of asserting: leaving the test here would destroy a thread not yet joined,
    // which ends the whole process.
    for (int appended = 0; appended < 20000; ++appended)
        if (appendToOwnFile (file, "line\n", 1 << 20).getErrorMessage().toStdString() == missing)
            ++failed;

    // Must come before the join, which would otherwise wait forever.
    stop = true;
    other.join();
    EXPECT_EQ (failed, 0);
}
#endif
} // namespace
