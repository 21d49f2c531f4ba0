/*
 * Runs the framework's message loop from within a test, one message at a time, until a condition
 * holds.
 */
#include "tests/helpers/MessageLoop.h"

#include <juce_events/juce_events.h>

// With modal loops off the framework has no public way to run its loop for a while.
#if JUCE_VERSION < 0x70006
namespace juce
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}
using juce::dispatchNextMessageOnSystemQueue;
#else
namespace juce::detail
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}
using juce::detail::dispatchNextMessageOnSystemQueue;
#endif

bool pumpUntil (const std::function<bool()>& condition)
{
    // A steady clock, so that a change of the system time cannot cut the wait short.
    const auto stuckAfter = std::chrono::steady_clock::now() + std::chrono::seconds (90);

    while (! condition())
    {
        if (std::chrono::steady_clock::now() > stuckAfter)
            return false;

        // Returns at once if nothing is waiting; the short sleep then keeps the loop from
        // spinning.
        if (! dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }

    return true;
}

void pumpPendingMessages()
{
    // Shared with the callback, which may still run after a wait that gave up.
    const auto delivered = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([delivered] { *delivered = true; });
    juce::ignoreUnused (pumpUntil ([&] { return *delivered; }));
}

void pumpUntilIdle()
{
    // The condition delivers a message itself, and holds once there was none.
    juce::ignoreUnused (pumpUntil ([] { return ! dispatchNextMessageOnSystemQueue (true); }));
}
