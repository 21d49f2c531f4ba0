#pragma once

#include <algorithm>
#include <vector>

namespace vtn
{
/** The largest of the last `length` values, none of them negative. Only construction allocates.

    The values arrive in stretches of one window's length. A window is the tail of the previous
    stretch and the head of the present one; the maxima of all tails are worked out in one sweep
    when a stretch ends. That is three comparisons a value, whatever the signal.
*/
class SlidingMaximum
{
public:
    /** Starts with the longest window, full of zeros. */
    explicit SlidingMaximum (std::size_t capacity) : slots (std::max<std::size_t> (capacity, 1) + 1)
    {
        setLength (capacity);
    }

    /** Held between 1 and the capacity. Forgets the values so far. */
    void setLength (std::size_t newLength) noexcept
    {
        length = std::clamp<std::size_t> (newLength, 1, slots.size() - 1);
        position = 0;
        headMaximum = 0.0f;
        std::ranges::fill (slots, 0.0f);
    }

    /** Returns the maximum of the window that ends with this value. */
    float push (float value) noexcept
    {
        headMaximum = std::max (headMaximum, value);
        slots[position++] = value;
        const auto maximum = std::max (headMaximum, slots[position]);

        if (position == length)
            endStretch();

        return maximum;
    }

private:
    void endStretch() noexcept
    {
        for (auto tailMaximum = 0.0f; position > 0; --position)
            slots[position - 1] = tailMaximum = std::max (tailMaximum, slots[position - 1]);

        headMaximum = 0.0f;
    }

    /** The present values before `position`, the previous tails' maxima from it on, then a zero. */
    std::vector<float> slots;
    std::size_t length = 1, position = 0;
    float headMaximum = 0.0f;
};
} // namespace vtn
