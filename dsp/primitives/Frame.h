/*
 * Defines the stereo pair that the signal code passes by value, with arithmetic that works on each
 * channel separately.
 */
#pragma once

#include <cstddef>

namespace vtn
{
constexpr std::size_t numChannels = 2;

/** One stereo sample, or any other pair of values that goes channel by channel. */
struct Frame
{
    // `samplesOf` views a run of frames as one flat float array, so the struct must stay two
    // adjacent floats, left first.
    float left = 0.0f, right = 0.0f;

    [[nodiscard]] static constexpr Frame both (float value) noexcept { return { value, value }; }

    [[nodiscard]] constexpr float operator[] (std::size_t channel) const noexcept
    {
        return channel == 0 ? left : right;
    }

    [[nodiscard]] constexpr float& operator[] (std::size_t channel) noexcept
    {
        return channel == 0 ? left : right;
    }

    // True only if both channels match, which is how a `Glide<Frame>` knows that neither channel
    // still moves.
    friend constexpr bool operator== (Frame, Frame) = default;
};

constexpr Frame operator+ (Frame a, Frame b) noexcept
{
    return { a.left + b.left, a.right + b.right };
}

constexpr Frame operator- (Frame a, Frame b) noexcept
{
    return { a.left - b.left, a.right - b.right };
}

constexpr Frame operator* (Frame a, Frame b) noexcept
{
    return { a.left * b.left, a.right * b.right };
}

constexpr Frame operator* (Frame frame, float factor) noexcept
{
    return frame * Frame::both (factor);
}

constexpr Frame max (Frame a, Frame b) noexcept
{
    // A comparison with NaN is false, so a NaN in `a` gives way to `b`, while one in `b` is
    // returned.
    return { a.left > b.left ? a.left : b.left, a.right > b.right ? a.right : b.right };
}

constexpr Frame min (Frame a, Frame b) noexcept
{
    return { a.left < b.left ? a.left : b.left, a.right < b.right ? a.right : b.right };
}
} // namespace vtn
