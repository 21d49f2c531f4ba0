#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace vtn
{
constexpr float smallestExponent = -126.0f, largestExponent = 127.0f;

/** `fastExp2` for an x known to lie between those two. It has no branch, so loops vectorise. */
[[nodiscard]] constexpr float fastExp2InRange (float x) noexcept
{
    constexpr int exponentBias = 127, mantissaBits = 23;

    const auto truncated = static_cast<std::int32_t> (x);
    const auto whole = truncated - (x < static_cast<float> (truncated) ? 1 : 0);
    const auto f = x - static_cast<float> (whole);

    const auto highTerms = 0.05581791f + f * (0.008991698f + f * 0.0018791007f);
    const auto polynomial = 1.0f + f * (0.6931517f + f * (0.2401596f + f * highTerms));

    return std::bit_cast<float> ((whole + exponentBias) << mantissaBits) * polynomial;
}

/** 2 to the power of x, to about two parts in ten million, and the same on every platform. */
[[nodiscard]] constexpr float fastExp2 (float x) noexcept
{
    return fastExp2InRange (std::clamp (x, smallestExponent, largestExponent));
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
