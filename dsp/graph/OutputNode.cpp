/*
 * Copies the chunk's stretch of the input buffer to the host's channels, and does nothing when
 * there are none.
 */
#include "dsp/graph/OutputNode.h"

namespace vtn
{
void OutputNode::read (const Chunk& chunk,
                       std::span<float* const> channels,
                       std::size_t start) noexcept
{
    const auto frames = chunk.of (getInput().getBuffer());

    if (channels.size() == numChannels)
    {
        for (std::size_t i = 0; i < frames.size(); ++i)
        {
            const auto frame = frames[i];
            channels[0][start + i] = frame.left;
            channels[1][start + i] = frame.right;
        }
    }
    else if (! channels.empty())
    {
        // Halving each side keeps equal sides at their level; 0.8 and 0.4 give 0.6.
        for (std::size_t i = 0; i < frames.size(); ++i)
            channels[0][start + i] = 0.5f * frames[i].left + 0.5f * frames[i].right;
    }
}
} // namespace vtn
