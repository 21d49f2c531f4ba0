#pragma once

#include <atomic>
#include <cstdint>

// The module's own `operator new` and `operator delete` catch heap traffic on a thread that has
// forbidden itself any. On every other thread they cost one thread-local load and one test. The
// aligned forms, and direct calls of malloc, are not seen.

/** What happens at a violation besides its being counted. */
enum class AllocationGuardMode : std::int32_t
{
    countOnly = 0,
    warn = 1,         ///< on the standard error stream
    throwBadAlloc = 2 ///< a deallocation cannot throw, and is only counted
};

/** Sets the mode of all threads, which starts as `warn`, and returns the previous one. */
AllocationGuardMode exchangeAllocationGuardMode (AllocationGuardMode mode) noexcept;

/** One thread's permission and record. Another thread may read and clear the two counters. */
struct AllocationGuardState
{
    [[nodiscard]] static AllocationGuardState& ofThisThread() noexcept;

    bool allocationsAllowed = true;
    std::atomic<std::int32_t> violationCount { 0 };
    std::atomic<bool> violationOccurred { false };
};

/** Forbids the calling thread to allocate or free for as long as this lives. */
class ScopedAllocationBan
{
public:
    ScopedAllocationBan() noexcept { state.allocationsAllowed = false; }
    ~ScopedAllocationBan() { state.allocationsAllowed = wasAllowed; }

    ScopedAllocationBan (const ScopedAllocationBan&) = delete;
    ScopedAllocationBan& operator= (const ScopedAllocationBan&) = delete;

private:
    AllocationGuardState& state = AllocationGuardState::ofThisThread();
    const bool wasAllowed = state.allocationsAllowed;
};
