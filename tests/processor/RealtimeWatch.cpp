/*
 * Counts heap calls and mutex locks that a piece of code makes on the calling thread. The wrappers
 * below add to a per-thread tally and pass each call on to the real function. `watchRealtime`
 * clears that tally, runs the code under an allocation ban and adds the violations the guard
 * counted.
 */
#include "tests/processor/RealtimeWatch.h"

#include "processor/guard/AllocationGuard.h"

#include <cstddef>

namespace
{
// One tally per thread, so what other threads allocate or lock meanwhile does not show up in a
// result.
thread_local RealtimeViolations seen;
} // namespace

#ifdef __linux__
#include <pthread.h>

// The linker sends this program's calls here; see the --wrap options of its target.
extern "C" {
void* __real_malloc (std::size_t);
void* __real_calloc (std::size_t, std::size_t);
void* __real_realloc (void*, std::size_t);
void __real_free (void*);
int __real_pthread_mutex_lock (pthread_mutex_t*);

void* __wrap_malloc (std::size_t size)
{
    ++seen.heapCalls;
    return __real_malloc (size);
}

void* __wrap_calloc (std::size_t count, std::size_t size)
{
    ++seen.heapCalls;
    return __real_calloc (count, size);
}

void* __wrap_realloc (void* memory, std::size_t size)
{
    ++seen.heapCalls;
    return __real_realloc (memory, size);
}

void __wrap_free (void* memory)
{
    // Freeing null does nothing, so it is not held against the code.
    seen.heapCalls += memory != nullptr ? 1 : 0;
    __real_free (memory);
}

int __wrap_pthread_mutex_lock (pthread_mutex_t* mutex)
{
    ++seen.locks;
    return __real_pthread_mutex_lock (mutex);
}
}
#endif

RealtimeViolations watchRealtime (const std::function<void()>& code)
{
    auto& guard = AllocationGuardState::ofThisThread();
    const auto previousMode = exchangeAllocationGuardMode (AllocationGuardMode::countOnly);
    // Cleared after the guard has been set up, so heap calls made by the setup do not count.
    seen = {};

    {
        const ScopedAllocationBan ban;
        code();
    }

    exchangeAllocationGuardMode (previousMode);
    // The flag and the count are cleared along with reading them, so the next user of the guard on
    // this thread starts from zero.
    guard.violationOccurred.store (false);
    return { seen.heapCalls + guard.violationCount.exchange (0), seen.locks };
}
