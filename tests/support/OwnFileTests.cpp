#include "support/OwnFile.h"
#include "tests/helpers/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <system_error>
#include <thread>

#if JUCE_LINUX
#include <fcntl.h>
#include <unistd.h>

namespace
{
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

    for (int appended = 0; appended < 20000; ++appended)
        if (appendToOwnFile (file, "line\n", 1 << 20).getErrorMessage().toStdString() == missing)
            ++failed;

    stop = true;
    other.join();
    EXPECT_EQ (failed, 0);
}
} // namespace
#endif
