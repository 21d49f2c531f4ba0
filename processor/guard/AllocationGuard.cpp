#include "processor/guard/AllocationGuard.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <new>

namespace
{
// Both are ready before any constructor runs, and need no destructor that would pin the module.
constinit thread_local AllocationGuardState threadState;
constinit std::atomic<AllocationGuardMode> guardMode { AllocationGuardMode::warn };

enum class Operation
{
    allocation,
    arrayAllocation,
    deletion,
    arrayDeletion
};

void writeWarning (Operation operation, std::size_t size)
{
    // The stream may allocate in its turn.
    const juce::ScopedValueSetter allowed (threadState.allocationsAllowed, true);

    std::cerr << "!!! WARNING: Illegal ";

    switch (operation)
    {
        case Operation::allocation:
            std::cerr << "allocation of " << size << " bytes\n"
                      << "ThreadID: " << juce::Thread::getCurrentThreadId() << '\n'
                      << std::flush;
            break;
        case Operation::arrayAllocation:
            std::cerr << "array allocation of " << size << " bytes\n";
            break;
        case Operation::deletion: std::cerr << "deletion\n"; break;
        case Operation::arrayDeletion: std::cerr << "array deletion\n"; break;
    }
}

/** False when the operation is a violation that the mode wants refused. */
bool check (Operation operation, std::size_t size = 0)
{
    if (threadState.allocationsAllowed) [[likely]]
        return true;

    threadState.violationOccurred.store (true);
    ++threadState.violationCount;

    const auto mode = guardMode.load (std::memory_order_relaxed);

    if (mode == AllocationGuardMode::warn)
        writeWarning (operation, size);

    return mode != AllocationGuardMode::throwBadAlloc;
}

void* tryToAllocate (Operation operation, std::size_t size) noexcept
{
    // Even an empty block must have an address of its own, which malloc (0) need not give.
    return check (operation, size) ? std::malloc (std::max<std::size_t> (size, 1)) : nullptr;
}

void* allocate (Operation operation, std::size_t size)
{
    if (auto* memory = tryToAllocate (operation, size))
        return memory;

    throw std::bad_alloc();
}

void release (Operation operation, void* memory) noexcept
{
    check (operation);
    std::free (memory);
}
} // namespace

AllocationGuardMode exchangeAllocationGuardMode (AllocationGuardMode mode) noexcept
{
    return guardMode.exchange (mode);
}

AllocationGuardState& AllocationGuardState::ofThisThread() noexcept
{
    return threadState;
}

// The forms that don't throw are replaced as well: left out, they could come from the host's
// allocator, and their memory would then be freed by ours.

void* operator new (std::size_t size)
{
    return allocate (Operation::allocation, size);
}

void* operator new[] (std::size_t size)
{
    return allocate (Operation::arrayAllocation, size);
}

void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    return tryToAllocate (Operation::allocation, size);
}

void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    return tryToAllocate (Operation::arrayAllocation, size);
}

void operator delete (void* memory) noexcept
{
    release (Operation::deletion, memory);
}

void operator delete[] (void* memory) noexcept
{
    release (Operation::arrayDeletion, memory);
}

void operator delete (void* memory, std::size_t) noexcept
{
    release (Operation::deletion, memory);
}

void operator delete[] (void* memory, std::size_t) noexcept
{
    release (Operation::arrayDeletion, memory);
}

void operator delete (void* memory, const std::nothrow_t&) noexcept
{
    release (Operation::deletion, memory);
}

void operator delete[] (void* memory, const std::nothrow_t&) noexcept
{
    release (Operation::arrayDeletion, memory);
}
