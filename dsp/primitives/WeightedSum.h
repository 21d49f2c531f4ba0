#pragma once

#include "dsp/primitives/Frame.h"
#include "dsp/primitives/Glide.h"

#include <array>

namespace vtn
{
/** The sum of two signals, each with a weight per channel that glides. */
class WeightedSum
{
public:
    using Weights = std::array<Frame, 2>;

    explicit WeightedSum (float coefficient) noexcept
    {
        first.coefficient = second.coefficient = coefficient;
    }

    void setTargets (const Weights& weights) noexcept
    {
        first.target = weights[0];
        second.target = weights[1];
    }

    void jumpToTargets() noexcept
    {
        first.jumpToTarget();
        second.jumpToTarget();
    }

    /** `getFirst (i)` and `getSecond (i)` give the two signals' frames. */
    template <typename GetFirst, typename GetSecond>
    void process (GetFirst getFirst, GetSecond getSecond, std::span<Frame> output) noexcept
    {
        // Local copies stay in registers, since the output cannot alias them.
        auto a = first, b = second;

        if (a.isAtRest() && b.isAtRest())
            for (std::size_t i = 0; i < output.size(); ++i)
                output[i] = getFirst (i) * a.current + getSecond (i) * b.current;
        else
            for (std::size_t i = 0; i < output.size(); ++i)
                output[i] = getFirst (i) * a.next() + getSecond (i) * b.next();

        first = a;
        second = b;
    }

private:
    Glide<Frame> first, second;
};
} // namespace vtn
