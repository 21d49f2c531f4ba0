#pragma once

#include "dsp/meters/DisplayChannelMutableBase.h"

#include <algorithm>
#include <cmath>

/** The writer's side of a history: boils each window of `decimation` values down to one entry.

    `Derived::toDisplayValue` converts a window's extremes, once, when the window is complete.
    One thread writes at a time, and nothing allocates after construction.
*/
template <typename Derived>
class DisplayChannelBase : public DisplayChannelMutableBase
{
public:
    /** The capacity is rounded up to a power of two. */
    DisplayChannelBase (int capacity, int valuesPerEntry, float startValue)
        : DisplayChannelMutableBase (capacity),
          decimation (valuesPerEntry),
          initialValue (startValue)
    {
        reset();
    }

    /** The value that completes a window is the first of the next. */
    void push (float value) noexcept
    {
        if (countdown-- > 1)
        {
            windowMin = std::min (windowMin, value);
            windowMax = std::max (windowMax, value);
            return;
        }

        const auto a = Derived::toDisplayValue (windowMin);
        const auto b = windowMax > windowMin ? Derived::toDisplayValue (windowMax) : a;
        append (std::min (a, b), std::max (a, b));

        countdown = decimation;
        windowMin = windowMax = value;
    }

    /** The same as pushing them one by one. */
    void push (std::span<const float> values) noexcept
    {
        while (! values.empty())
        {
            const auto room = static_cast<std::size_t> (std::max (countdown - 1, 0));
            const auto inWindow = values.first (std::min (room, values.size() - 1));
            auto smallest = windowMin, largest = windowMax;

            for (const auto value : inWindow)
            {
                smallest = std::min (smallest, value);
                largest = std::max (largest, value);
            }

            windowMin = smallest;
            windowMax = largest;
            countdown -= static_cast<int> (inWindow.size());

            push (values[inWindow.size()]);
            values = values.subspan (inWindow.size() + 1);
        }
    }

    /** True when each push hides all that went before, so that a writer may use `skipTo`. */
    [[nodiscard]] bool showsOnlyOneValue() const noexcept
    {
        return decimation <= 1 && getRing().size() <= 1;
    }

    /** Stands for a run of pushes, ending in `value`, that the next push will hide anyway. */
    void skipTo (float value) noexcept { windowMin = windowMax = value; }

    void reset() noexcept
    {
        fill (Derived::toDisplayValue (initialValue));
        windowMin = windowMax = initialValue;
        countdown = 0;
    }

private:
    int decimation;
    float initialValue;
    float windowMin = 0.0f, windowMax = 0.0f;
    int countdown = 0;
};
