#pragma once

#include <juce_events/juce_events.h>

#include <functional>

/** Calls a function once things have been quiet for a while. Message thread only. */
class DelayedLambdaCaller final : private juce::Timer
{
public:
    DelayedLambdaCaller (int milliseconds, std::function<void()> functionToCall)
        : delay (milliseconds),
          function (std::move (functionToCall))
    {
    }

    /** Starts the wait, or starts it over. */
    void restart() { startTimer (delay); }

    [[nodiscard]] bool isPending() const noexcept { return isTimerRunning(); }

private:
    void timerCallback() override
    {
        stopTimer();
        function();
    }

    int delay;
    std::function<void()> function;
};
