/*
 * Uses the first `delay` slots of the line as a ring, where each stored frame is read out just
 * before a new one takes its slot.
 */
#include "dsp/primitives/DelayLine.h"

#include <algorithm>

namespace vtn
{
void DelayLine::setDelay (std::size_t numFrames) noexcept
{
    delay = std::min (numFrames, line.size());
    oldest = 0;
    std::ranges::fill (line, Frame {});
}

void DelayLine::process (std::span<const Frame> input, std::span<Frame> output) noexcept
{
    if (delay == 0)
    {
        std::ranges::copy (input, output.begin());
        return;
    }

    for (std::size_t done = 0; done < input.size();)
    {
        // Stops at the ring's end: with a delay of 4 and `oldest` at 3, six frames go as 1, 4 and
        // 1.
        const auto count = std::min (input.size() - done, delay - oldest);
        const auto stored = std::span (line).subspan (oldest, count);

        std::ranges::copy (stored, output.subspan (done).begin());
        std::ranges::copy (input.subspan (done, count), stored.begin());

        oldest = oldest + count == delay ? 0 : oldest + count;
        done += count;
    }
}
} // namespace vtn
