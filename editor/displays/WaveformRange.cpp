/*
 * Bends a level and both ends of the range by the same exponential, then scales linearly between
 * the bent ends.
 */
#include "editor/displays/WaveformRange.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float linearBase = 1000.0f;
constexpr float log2Of10 = 3.321928f;
} // namespace

WaveformRange::WaveformRange (float minimumDb, float maximumDb, float curve)
    : base (linearBase - (linearBase - 1.0f) * std::clamp (curve, 0.0f, 1.0f)),
      bottom (bend (minimumDb)),
      span (bend (maximumDb) - bottom)
{
}

float WaveformRange::getHeightFraction (float decibels) const noexcept
{
    return (bend (decibels) - bottom) / span;
}

float WaveformRange::bend (float decibels) const noexcept
{
    // A curve of 1 makes the base 1 and this 10^decibels: -1 dB bends to 0.1, 0 dB to 1.
    return base >= linearBase ? decibels : std::exp2 (decibels * log2Of10 / base);
}
