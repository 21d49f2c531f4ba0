#pragma once

#include "dsp/graph/Ports.h"
#include "dsp/graph/ProcessorParametersBase.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstdint>

namespace vtn
{
/** What the nodes are prepared for. */
struct Preparation
{
    /** Every rate at which the graph may be asked to process. */
    std::vector<float> sampleRates;
    float sampleRate = 0.0f;
    std::size_t bufferLength = 0;
};

/** One pass through the graph: the same stretch of every port buffer. */
struct Chunk
{
    float sampleRate = 0.0f;
    std::size_t offset = 0, numFrames = 0;
    const juce::AudioPlayHead::PositionInfo* position = nullptr;
    std::uint32_t passId = 0;

    /** Parameters are read only in the chunks that have this set. */
    bool parameterBlockStart = false;

    template <typename Buffer>
    [[nodiscard]] auto of (Buffer&& buffer) const noexcept
    {
        return std::span (buffer.data() + offset, numFrames);
    }
};

/** What a node does by itself; `Node` adds the ports and the walks through the graph.

    `processBlock` and `resetAlgorithm` run on the audio thread and never allocate.
    `updateUiState` may run beside them on another thread. The rest runs while both are at rest.
*/
class NodeBase
{
public:
    NodeBase() = default;
    virtual ~NodeBase() = default;

    [[nodiscard]] virtual juce::String getName() const = 0;
    [[nodiscard]] virtual int getLatencySamples (float /*sampleRate*/) const { return 0; }
    [[nodiscard]] virtual BandList getOutputBands (float sampleRate) = 0;

    /** Null unless the node's adapter has a page. Message thread. */
    [[nodiscard]] virtual ParameterPage createParameterPage (VerdantineContext&) { return {}; }

protected:
    virtual void prepareAlgorithm (const Preparation&) {}
    virtual void resetAlgorithm() {}
    virtual void releaseAlgorithm() {}
    virtual void processBlock (const Chunk&) {}
    virtual void updateUiState() {}
    virtual void addParameters (ParameterList&) {}

private:
    JUCE_DECLARE_NON_COPYABLE (NodeBase)
};
} // namespace vtn
