/*
 * Exercises the allocation guard on the thread that runs the tests and on a second one. The
 * helpers allocate with or without a ban, and the two expectation methods read the calling
 * thread's counters and reset them. Each step therefore relies on the one before having left the
 * counters at zero. The guard's mode is shared by all threads, so the test sets it explicitly
 * before the parts that depend on it.
 */
#include "processor/guard/AllocatorInterceptorTests.h"

#include "processor/guard/AllocationGuard.h"

#include <future>
#include <vector>

namespace
{
constexpr size_t numElements = 42;
constexpr size_t numElementsGrown = 100;

/** Keeps the optimiser from removing an allocation that nothing uses. */
void keep (const void* memory)
{
    static std::atomic<const void*> sink;
    sink.store (memory);
}

template <typename Task>
auto runOnAnotherThread (Task task)
{
    // `get` waits for the task, so what it captures by reference or through `this` stays alive,
    // and an exception from it surfaces here.
    return std::async (std::launch::async, std::move (task)).get();
}

bool forbiddenAllocationThrows()
{
    try
    {
        const ScopedAllocationBan ban;
        ::operator delete (::operator new (numElements * sizeof (std::int32_t)));
        // Reached only if the allocation was let through. Otherwise the exception skips the
        // deletion, and unwinding lifts the ban before the handler runs.
        return false;
    }
    catch (const std::bad_alloc&)
    {
        return true;
    }
}
} // namespace

AllocatorInterceptorTests::AllocatorInterceptorTests()
    : UnitTest ("AllocatorInterceptorTests", "pluginval")
{
}

void AllocatorInterceptorTests::runTest()
{
    auto& state = AllocationGuardState::ofThisThread();
    exchangeAllocationGuardMode (AllocationGuardMode::countOnly);

    beginTest ("Ensure separate allocators are used for threads");
    // The address is only compared, never followed, as the other thread's state may be gone by
    // now.
    const auto* otherFlag = runOnAnotherThread (
        [] { return &AllocationGuardState::ofThisThread().allocationsAllowed; });
    expect (otherFlag != &state.allocationsAllowed);

    beginTest ("Ensure all allocations pass");
    performAllocations();
    expectNoViolations();

    beginTest ("Ensure all allocations fail on MessageThread");
    performForbiddenAllocations();
    expectViolations();

    beginTest ("Ensure allocation violation status is reset");
    // The check just before has cleared the counters, so this passes only if that reset worked.
    expectNoViolations();

    beginTest ("Ensure all allocations pass on MessageThread, fail on background thread");
    runOnAnotherThread (
        [this]
        {
            performForbiddenAllocations();
            expectViolations();
        });
    // The ban and its violations belonged to the other thread, so this one must have counted
    // nothing.
    expectNoViolations();
    performAllocations();
    expectNoViolations();

    beginTest ("Ensure array allocations are caught");
    expectNoViolations();
    {
        const ScopedAllocationBan ban;
        std::vector<std::int32_t> numbers (numElements);
        // Growing from 42 to 100 elements needs a new block, so the ban meets a second allocation
        // and the release of the first block.
        numbers.resize (numElementsGrown);
        keep (numbers.data());
    }
    expectViolations();

    beginTest ("Ensure allocations are thrown");
    exchangeAllocationGuardMode (AllocationGuardMode::throwBadAlloc);
    expect (forbiddenAllocationThrows(), "Expected: throws an exception, Actual: does not throw.");
    exchangeAllocationGuardMode (AllocationGuardMode::warn);

    // The refused allocation was counted, and would fail the next run.
    state.violationOccurred.store (false);
    state.violationCount.store (0);
}

void AllocatorInterceptorTests::performAllocations()
{
    const juce::String text ("Hello world");
    const std::vector<std::int32_t> numbers (numElements);
    keep (text.toRawUTF8());
    keep (numbers.data());
    triggerAsyncUpdate();
}

void AllocatorInterceptorTests::performForbiddenAllocations()
{
    // Outlives the locals of the call below, so their release is counted along with their
    // allocation.
    const ScopedAllocationBan ban;
    performAllocations();
}

void AllocatorInterceptorTests::expectViolations()
{
    // Looked up anew instead of being passed in, so that the method also works on the background
    // thread.
    auto& state = AllocationGuardState::ofThisThread();
    expect (state.violationOccurred.exchange (false));
    expectGreaterThan (state.violationCount.exchange (0), 0);
}

void AllocatorInterceptorTests::expectNoViolations()
{
    auto& state = AllocationGuardState::ofThisThread();
    // The exchange clears the record even when the check fails, so one failure does not carry over
    // into the next test.
    expect (! state.violationOccurred.exchange (false));
    expectEquals (state.violationCount.exchange (0), 0);
}
