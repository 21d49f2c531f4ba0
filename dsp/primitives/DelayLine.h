#pragma once

#include "dsp/primitives/Frame.h"

#include <span>
#include <vector>

namespace vtn
{
/** Delays frames by a whole number of samples, with block copies. Only construction allocates. */
class DelayLine
{
public:
    /** Starts at its longest delay, full of silence. */
    explicit DelayLine (std::size_t longestDelay) : line (longestDelay), delay (longestDelay) {}

    /** Held to the longest delay. Clears the line. */
    void setDelay (std::size_t numFrames) noexcept;
    [[nodiscard]] std::size_t getDelay() const noexcept { return delay; }

    /** The two must not overlap. */
    void process (std::span<const Frame> input, std::span<Frame> output) noexcept;

private:
    std::vector<Frame> line;
    std::size_t delay, oldest = 0;
};
} // namespace vtn
