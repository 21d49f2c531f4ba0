#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace vtn
{
/** 2 to the power of x, to about two parts in ten million, and the same on every platform. */
[[nodiscard]] inline float fastExp2 (float x) noexcept
{
    constexpr int exponentBias = 127, mantissaBits = 23;

    x = std::clamp (x, -126.0f, 127.0f);
    const auto whole = std::floor (x);
    const auto f = x - whole;

    auto polynomial = 0.0018791007f;

    for (const auto term : { 0.008991698f, 0.05581791f, 0.2401596f, 0.6931517f, 1.0f })
        polynomial = term + f * polynomial;

    const auto exponent = static_cast<std::int32_t> (whole) + exponentBias;
    return std::bit_cast<float> (exponent << mantissaBits) * polynomial;
}

[[nodiscard]] inline float fastExp (double x) noexcept
{
    return fastExp2 (static_cast<float> (x) * std::numbers::log2e_v<float>);
}

constexpr float doublingsPerDecibel = 0.1660964f;

/** With no floor: even -244 dB is a gain above zero. */
[[nodiscard]] inline float decibelsToGain (float decibels) noexcept
{
    return std::exp2 (decibels * doublingsPerDecibel);
}

/** The share of the distance left that a glide covers per sample to go 90 % of it in 10 ms. */
[[nodiscard]] inline float glideCoefficient (float sampleRate) noexcept
{
    return 1.0f - fastExp (-std::numbers::ln10 / (0.01 * static_cast<double> (sampleRate)));
}

/** `glideCoefficient` at 48 kHz, for the fades that keep their pace per sample at every rate. */
constexpr float fixedGlideCoefficient = 0.0047855647f;

/** The pole of a one-pole filter that covers 89 % of a step, 2.2 time constants, in this time. */
[[nodiscard]] inline float ballisticsPole (float seconds, float sampleRate) noexcept
{
    return fastExp2 (-3.1739292f / std::max (1.0f, seconds * sampleRate));
}

/** Rounded up, and multiplied in single precision, so that all delays of one time are equal. */
[[nodiscard]] inline int secondsToSamples (float seconds, float sampleRate) noexcept
{
    return static_cast<int> (std::ceil (seconds * sampleRate));
}

/** Rates this close to each other need no new coefficients. */
[[nodiscard]] inline bool isSameRate (float a, float b) noexcept
{
    return std::abs (a - b) <= 0.001f;
}
} // namespace vtn
