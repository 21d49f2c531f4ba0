/*
 * Checks that a timer source calls the timers registered with it, and that a timer may be
 * destroyed from within another's callback. The first case lets the message loop drive the source,
 * the second calls it directly.
 */
#include "editor/widgets/ManagedTimer.h"
#include "tests/helpers/MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
struct Poller final : ManagedTimer
{
    Poller (ManagedTimerSource* timerSource, std::function<void()> callback)
        : ManagedTimer (timerSource),
          onTick (std::move (callback))
    {
    }

    void managedTimerCallback() override { onTick(); }

    std::function<void()> onTick;
};

TEST (ManagedTimerTest, ASourceTicksItsOwnTimersOnTheMessageLoop)
{
    // The argument is a rate in hertz: 20 gives an interval of 50 ms, and 0 leaves the source
    // without ticks of its own.
    ManagedTimerSource running (20), stopped (0);
    int ticks = 0;

    const Poller own (&running, [&] { ++ticks; });
    const Poller other (&stopped, [] { FAIL(); });
    const Poller sourceless (nullptr, [] { FAIL(); });

    EXPECT_EQ (running.getTimerInterval(), 50);
    EXPECT_TRUE (pumpUntil ([&] { return ticks >= 2; }));
}

TEST (ManagedTimerTest, ATimerDestroyedDuringATickIsNotCalled)
{
    ManagedTimerSource source (0);
    // Declared after the source, so both are destroyed before it.
    std::unique_ptr<Poller> first, second;
    int calls = 0;

    first = std::make_unique<Poller> (&source,
                                      [&]
                                      {
                                          ++calls;
                                          second.reset();
                                      });
    second = std::make_unique<Poller> (&source,
                                       [&]
                                       {
                                           ++calls;
                                           first.reset();
                                       });

    // Each callback destroys the other timer, so whichever comes first must be the only one
    // called. The next tick reaches the survivor, whose reset then finds an empty pointer.
    source.timerCallback();
    EXPECT_EQ (calls, 1);

    source.timerCallback();
    EXPECT_EQ (calls, 2);
}
} // namespace
