#pragma once

#include "dsp/primitives/Coefficients.h"

#include <span>

namespace vtn
{
/** A `float` or a `Frame` that covers the same share of the way to its target at every sample. */
template <typename Value>
struct Glide
{
    Value next() noexcept { return current = following(); }
    void jumpToTarget() noexcept { current = target; }

    /** True when a step is lost in rounding. Every later one is then lost too, so a caller may
        take `current` for a constant and get the very same samples.
    */
    [[nodiscard]] bool isAtRest() const noexcept { return following() == current; }

    /** Takes a step for each of the values. */
    void fill (std::span<Value> values) noexcept
    {
        if (isAtRest())
        {
            std::ranges::fill (values, Value (current));
            return;
        }

        // A local copy stays in registers, since the values cannot alias it.
        auto moving = *this;
        std::ranges::generate (values, [&moving] { return moving.next(); });
        *this = moving;
    }

    [[nodiscard]] Value following() const noexcept
    {
        return current + (target - current) * coefficient;
    }

    Value target {}, current {};
    float coefficient = fixedGlideCoefficient;
};
} // namespace vtn
