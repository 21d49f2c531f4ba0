#pragma once

#include "dsp/graph/Node.h"

namespace vtn
{
/** Where a host's bus enters the graph, and the one place where its samples are checked. */
class InputNode final : public Node
{
public:
    /** 144 dB over full scale: beyond any audio, yet no square of it overflows downstream. */
    static constexpr float largestSample = 16777216.0f;

    InputNode() : Node (0, 1) {}

    [[nodiscard]] juce::String getName() const override { return "INPUT"; }
    [[nodiscard]] BandList getOutputBands (float rate) override { return getFullBand (rate); }

    /** Takes the chunk from `start` on. One channel feeds both sides, and none is silence.

        A sample that is not finite counts as silence, and any other is held within
        `largestSample`, so that nothing can lodge in a filter. Audio thread.
    */
    void write (const Chunk&, std::span<const float* const> channels, std::size_t start) noexcept;
};
} // namespace vtn
