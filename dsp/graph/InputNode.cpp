/*
 * Copies a chunk of host samples into the node's output buffer while counting the bad ones, and
 * goes over the chunk again to repair it if there were any.
 */
#include "dsp/graph/InputNode.h"

#include <algorithm>
#include <cmath>

namespace vtn
{
namespace
{
/** False for a not-a-number too. */
bool isInRange (float sample) noexcept
{
    return std::abs (sample) <= InputNode::largestSample;
}

float repair (float sample) noexcept
{
    // Finiteness is tested first, so infinity becomes 0 instead of the limit, while 20000000
    // becomes 16777216.
    return std::isfinite (sample)
               ? std::clamp (sample, -InputNode::largestSample, InputNode::largestSample)
               : 0.0f;
}
} // namespace

void InputNode::write (const Chunk& chunk,
                       std::span<const float* const> channels,
                       std::size_t start) noexcept
{
    const auto frames = chunk.of (getOutput().buffer);

    if (channels.empty())
    {
        // Without this the buffer would replay what an earlier pass left in this stretch.
        std::ranges::fill (frames, Frame {});
        return;
    }

    const auto* left = channels[0] + start;
    const auto* right = channels[channels.size() > 1 ? 1 : 0] + start;

    // Counting instead of branching lets the compiler vectorise the copy.
    int numBadSamples = 0;

    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        const Frame frame { left[i], right[i] };
        numBadSamples += (isInRange (frame.left) ? 0 : 1) + (isInRange (frame.right) ? 0 : 1);
        frames[i] = frame;
    }

    // Samples within range come through the repair unchanged.
    if (numBadSamples > 0)
        for (auto& frame : frames)
            frame = { repair (frame.left), repair (frame.right) };
}
} // namespace vtn
