#pragma once

// The engine includes Eigen only through this file, so that every user gets exact square roots
// instead of estimates, which differ between processors and miss the root of 1.
#define EIGEN_FAST_MATH 0

#include "dsp/primitives/Frame.h"

#include <Eigen/Core>

#include <span>

namespace vtn
{
static_assert (sizeof (Frame) == numChannels * sizeof (float));

/** Frames as one array of samples, for arithmetic that treats both channels alike. */
[[nodiscard]] inline auto samplesOf (std::span<Frame> frames) noexcept
{
    return Eigen::ArrayXf::Map (reinterpret_cast<float*> (frames.data()),
                                static_cast<Eigen::Index> (frames.size() * numChannels));
}

[[nodiscard]] inline auto samplesOf (std::span<const Frame> frames) noexcept
{
    return Eigen::ArrayXf::Map (reinterpret_cast<const float*> (frames.data()),
                                static_cast<Eigen::Index> (frames.size() * numChannels));
}
} // namespace vtn
