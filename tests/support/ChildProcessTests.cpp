#include "tests/helpers/MessageLoop.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>

#if JUCE_LINUX
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PELLUCIDOR_SANITIZED_ALLOCATOR 1
extern "C" int
__sanitizer_install_malloc_and_free_hooks (void (*onAllocation) (const volatile void*, std::size_t),
                                           void (*onRelease) (const volatile void*));
#endif

namespace
{
#if PELLUCIDOR_SANITIZED_ALLOCATOR
/** The process whose children may not allocate, or 0. */
std::atomic<pid_t> watchedParent { 0 };
constexpr int allocatedInChild = 111;

/** Ends a child of the watched process at its first allocation, with a status that says so. */
void endAllocatingChild (const volatile void*, std::size_t)
{
    const auto parent = watchedParent.load (std::memory_order_relaxed);

    if (parent != 0 && getpid() != parent)
        _exit (allocatedInChild);
}

void ignoreRelease (const volatile void*) {}
#endif

/** Waits until the child has ended, or kills it once the test must be stuck. */
bool awaitEnd (juce::ChildProcess& process)
{
    if (process.waitForProcessToFinish (60'000))
        return true;

    process.kill();
    return false;
}

// A child begins as a copy of a process whose other threads may each hold a lock, of the
// allocator's above all, which no thread of the child will ever let go. Until it runs its
// program, the child must take none: under a sanitizer, whose allocator shows every allocation, it
// must make none.
TEST (ChildProcess, RunsNothingOfThisProcessBeforeItsProgram)
{
#if PELLUCIDOR_SANITIZED_ALLOCATOR
    static const auto hooked =
        __sanitizer_install_malloc_and_free_hooks (endAllocatingChild, ignoreRelease);
    ASSERT_NE (hooked, 0);

    juce::ChildProcess process;
    watchedParent = getpid();
    const auto started = process.start (juce::StringArray { "/bin/sh", "-c", "echo ran" });
    const auto ended = started && awaitEnd (process);
    watchedParent = 0;

    ASSERT_TRUE (ended) << "The child never ran its program";
    EXPECT_EQ (process.getExitCode(), 0u);
    EXPECT_EQ (process.readAllProcessOutput(), "ran\n");
#else
    GTEST_SKIP() << "Only a sanitizer's allocator shows what a child allocates";
#endif
}

/** A child whose shell writes its process id, ten digits wide, and then does what it is told. */
struct EndCase
{
    const char* name;
    const char* afterwards;
    char stateToAwait;
};

const EndCase endCases[] {
    { "still running", "exec sleep 600", 'S' },
    { "ended but not reaped", "exit 3", 'Z' },
};

char getState (pid_t pid)
{
    const auto stat = juce::File ("/proc/" + juce::String (pid) + "/stat").loadFileAsString();
    return static_cast<char> (stat.fromLastOccurrenceOf (") ", false, false).trimStart()[0]);
}

// Nothing else would ever end or reap it, and it would outlive a test or a host that started it.
TEST (ChildProcess, TakesItsChildWithItWhenItGoes)
{
    for (const auto& end : endCases)
    {
        SCOPED_TRACE (end.name);
        pid_t pid = 0;

        {
            juce::ChildProcess process;
            ASSERT_TRUE (process.start (juce::StringArray {
                "/bin/sh", "-c", juce::String ("printf %010d $$; ") + end.afterwards }));

            char digits[11] {};
            ASSERT_EQ (process.readProcessOutput (digits, 10), 10);
            pid = std::atoi (digits);

            // As after a wait that gave up on it: nothing has reaped the child so far.
            ASSERT_TRUE (pumpUntil ([&] { return getState (pid) == end.stateToAwait; }));
        }

        const auto gone = kill (pid, 0) != 0 && errno == ESRCH;

        if (! gone)
        {
            kill (pid, SIGKILL);
            waitpid (pid, nullptr, 0);
        }

        EXPECT_TRUE (gone);
    }
}

/** What a shell that writes to both streams gives a process that asks for these. */
struct StreamCase
{
    int flags;
    const char* read;
};

const StreamCase streamCases[] {
    { juce::ChildProcess::wantStdOut, "out\n" },
    { juce::ChildProcess::wantStdErr, "err\n" },
    { juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr, "out\nerr\n" },
    { 0, "" },
};

TEST (ChildProcess, GivesTheStreamsAskedForAndRefusesWhatCannotRun)
{
    for (const auto& stream : streamCases)
    {
        SCOPED_TRACE (stream.flags);
        juce::ChildProcess process;

        // The program is found on the search path.
        ASSERT_TRUE (process.start (juce::StringArray { "sh", "-c", "echo out; echo err >&2" },
                                    stream.flags));
        EXPECT_EQ (process.readAllProcessOutput(), juce::String (stream.read));
        EXPECT_TRUE (awaitEnd (process));
    }

    juce::ChildProcess missing;
    EXPECT_FALSE (missing.start (juce::StringArray { "pellucidor-no-such-program" }));
    EXPECT_FALSE (missing.isRunning());
}
} // namespace
#endif
