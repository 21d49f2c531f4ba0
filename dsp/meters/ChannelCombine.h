#pragma once

#include "dsp/primitives/Frame.h"

namespace vtn
{
/** What a meter makes of a frame before it measures it. */
using ChannelCombine = Frame (*) (Frame);

constexpr Frame applyIdentity (Frame frame) noexcept
{
    return frame;
}

/** The sum at half level, which is what a mono output receives. */
constexpr Frame applyMonoSumToBoth (Frame frame) noexcept
{
    return Frame::both (0.5f * frame.left + 0.5f * frame.right);
}
} // namespace vtn
