#pragma once

#include "dsp/graph/Node.h"

namespace vtn
{
/** Where the result leaves the graph, and where every walk through it starts. */
class OutputNode final : public Node
{
public:
    OutputNode() : Node (1, 0) {}

    [[nodiscard]] juce::String getName() const override { return "OUTPUT"; }
    [[nodiscard]] BandList getOutputBands (float) override { return {}; }

    /** Writes the chunk from `start` on: into both of two channels, or else the mean of left and
        right into the first. Audio thread.
    */
    void read (const Chunk&, std::span<float* const> channels, std::size_t start) noexcept;
};
} // namespace vtn
