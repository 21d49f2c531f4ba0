// A host that scans plug-ins on several threads: each enters the module, creates an instance and
// closes it, all at once. The thread sanitizer's build shows whatever they race on.

#include "tests/plugin/RawVst2Host.h"
#include "tests/plugin/RawVst3Host.h"
#include "tools/host/BuiltFiles.h"
#include "tools/host/HostError.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
/** Lets each of `count` threads on only once they have all come. */
class StartingLine
{
public:
    explicit StartingLine (int count) : waiting (count) {}

    void arriveAndWait()
    {
        --waiting;

        while (waiting > 0)
            std::this_thread::yield();
    }

private:
    std::atomic<int> waiting;
};

/** How many of the threads could not make a `Host`, each of which made and closed one at once
    with the others, round after round. The module stays loaded throughout: the system's loader
    runs its static constructors once, as it does for a host that keeps it loaded while it scans,
    and the entry points are what the threads meet at. */
template <typename Host>
int failuresToOpenAndCloseAtOnce (const juce::File& module)
{
    juce::DynamicLibrary loaded;

    if (! loaded.open (module.getFullPathName()))
        return -1;

    constexpr int threadCount = 4, rounds = 3;
    std::atomic<int> failures { 0 };

    for (int round = 0; round < rounds; ++round)
    {
        StartingLine opening (threadCount), closing (threadCount);
        std::vector<std::thread> threads;

        for (int each = 0; each < threadCount; ++each)
            threads.emplace_back (
                [&]
                {
                    opening.arriveAndWait();

                    try
                    {
                        Host host;
                        closing.arriveAndWait();
                    }
                    catch (const HostError&)
                    {
                        ++failures;
                        closing.arriveAndWait();
                    }
                });

        for (auto& thread : threads)
            thread.join();
    }

    return failures;
}

TEST (OpeningAtOnce, SeveralHostThreadsOpenAndCloseTheVst2)
{
    EXPECT_EQ (failuresToOpenAndCloseAtOnce<RawVst2Host> (builtFiles::getVst2()), 0);
}

TEST (OpeningAtOnce, SeveralHostThreadsOpenAndCloseTheVst3)
{
    EXPECT_EQ (failuresToOpenAndCloseAtOnce<RawVst3Host> (builtFiles::getVst3Module()), 0);
}
} // namespace
