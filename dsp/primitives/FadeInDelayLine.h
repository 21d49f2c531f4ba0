#pragma once

#include "dsp/primitives/DelayLine.h"
#include "dsp/primitives/Glide.h"

#include <cstdint>

namespace vtn
{
/** A delay line that is silent until its first input comes out, and then fades in.

    Only construction allocates.
*/
class FadeInDelayLine
{
public:
    /** Starts at its longest delay. */
    explicit FadeInDelayLine (std::size_t longestDelay) : line (longestDelay) {}

    /** Held to the longest delay. Clears the line, but does not start the fade again. */
    void setDelay (std::size_t numFrames) noexcept { line.setDelay (numFrames); }

    /** The two must not overlap. */
    void process (std::span<const Frame> input, std::span<Frame> output) noexcept;

private:
    DelayLine line;
    std::uint64_t framesWritten = 0;
    Glide<float> fade;
};
} // namespace vtn
