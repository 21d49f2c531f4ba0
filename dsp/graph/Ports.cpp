/*
 * Links outputs to an input by pointers it does not own, and mixes several sources into the
 * input's buffer.
 */
#include "dsp/graph/Ports.h"

#include <algorithm>

namespace vtn
{
void Input::connect (Output& output)
{
    if (std::ranges::find (connections, &output) == connections.end())
        connections.push_back (&output);
}

void Input::sumConnections (std::size_t offset, std::size_t numFrames) noexcept
{
    const auto total = std::span (sum).subspan (offset, numFrames);
    // This stretch may still hold the sum of an earlier pass.
    std::ranges::fill (total, Frame {});

    for (const auto* source : connections)
        for (std::size_t i = 0; i < numFrames; ++i)
            total[i] = total[i] + source->buffer[offset + i];
}
} // namespace vtn
