#pragma once

#include <functional>

/** What a piece of code did that an audio thread must not. */
struct RealtimeViolations
{
    /** Calls of new and delete, and on Linux of the C allocator, which the framework's buffers,
        arrays and memory blocks use. */
    int heapCalls = 0;

    /** Mutexes and critical sections entered. Counted on Linux only. */
    int locks = 0;
};

/** Runs the code on the calling thread, under the allocation guard. */
[[nodiscard]] RealtimeViolations watchRealtime (const std::function<void()>& code);
