/*
 * Checks the allocation guard from two sides: through the unit tests registered with JUCE, and
 * through the exact text and counts that a few forbidden calls leave behind.
 */
#include "processor/guard/AllocationGuard.h"

#include <gmock/gmock.h>
#include <juce_core/juce_core.h>

#include <iostream>
#include <sstream>

namespace
{
TEST (AllocationGuard, ItsRegisteredSelfCheckPassesEveryTime)
{
    struct QuietRunner final : juce::UnitTestRunner
    {
        // Drops the runner's messages, since the results are read from the runner afterwards.
        void logMessage (const juce::String&) override {}
    } runner;

    // The second run would fail if the first left violations behind.
    for (int run = 0; run < 2; ++run)
    {
        runner.runTestsInCategory ("pluginval");
        ASSERT_EQ (runner.getNumResults(), 7);

        for (int i = 0; i < runner.getNumResults(); ++i)
            EXPECT_EQ (runner.getResult (i)->failures, 0) << runner.getResult (i)->subcategoryName;
    }
}

TEST (AllocationGuard, WarnsOfEachViolationAndLetsItHappen)
{
    std::ostringstream written, thread;
    thread << juce::Thread::getCurrentThreadId();
    // Captures what the guard writes. The old buffer must be put back before `written` goes out of
    // scope, or `std::cerr` would write to a destroyed one.
    auto* const standardError = std::cerr.rdbuf (written.rdbuf());

    {
        // Limits the ban to the four calls below. They name the operators directly, because a
        // compiler may leave out the allocation of a matching new and delete expression.
        const ScopedAllocationBan ban;
        ::operator delete (::operator new (64));
        ::operator delete[] (::operator new[] (8));
    }

    std::cerr.rdbuf (standardError);

    EXPECT_EQ (written.str(),
               "!!! WARNING: Illegal allocation of 64 bytes\nThreadID: " + thread.str()
                   + "\n!!! WARNING: Illegal deletion\n"
                     "!!! WARNING: Illegal array allocation of 8 bytes\n"
                     "!!! WARNING: Illegal array deletion\n");

    auto& state = AllocationGuardState::ofThisThread();
    EXPECT_TRUE (state.violationOccurred.exchange (false));
    // One for each of the four operators. Reading the count also clears it, as the line above does
    // with the flag, so that later users of the guard on this thread start clean.
    EXPECT_EQ (state.violationCount.exchange (0), 4);
}
} // namespace
