#pragma once

#include <algorithm>

namespace vtn
{
/** A value that moves to its target at 100 units a second and stops exactly on it. */
struct LinearRamp
{
    void setSampleRate (float sampleRate) noexcept { step = 100.0f / sampleRate; }
    void jumpToTarget() noexcept { current = target; }
    [[nodiscard]] bool isAtRest() const noexcept { return current == target; }

    float next() noexcept { return current = std::clamp (target, current - step, current + step); }

    float target = 0.0f, current = 0.0f, step = 0.0f;
};
} // namespace vtn
