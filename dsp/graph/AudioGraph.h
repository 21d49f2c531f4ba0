#pragma once

#include "dsp/graph/InputNode.h"
#include "dsp/graph/OutputNode.h"

#include <juce_events/juce_events.h>

namespace vtn
{
/** Pulls a host's blocks through stereo nodes, in chunks short enough to stay in the cache.

    The graph holds its two input nodes and its output node. Its owner holds the other nodes,
    connects them before the first preparation, and destroys the graph first.

    `prepare`, `releaseResources` and `process` must not overlap. The display dispatch, which a
    timer starts on the message thread, may meet any of them.
*/
class AudioGraph final : private juce::Timer
{
public:
    struct Options
    {
        /** The length of every port buffer, and so of the longest chunk. */
        std::size_t bufferLength = 0;

        /** Effects read their parameters once in this many frames, however the host cuts them. */
        std::size_t parameterBlockLength = 0;

        /** Whether the host's clock time is advanced from chunk to chunk. */
        bool propagateHostTime = false;
        bool hasSidechain = false;
    };

    /** One block from the host. The output may be the memory of the input. */
    struct Block
    {
        int sampleRate = 0;
        std::size_t numSamples = 0;
        std::span<const float*const> input {}, sidechain {};
        std::span<float* const> output {};
        const juce::AudioPlayHead::PositionInfo* position = nullptr;

        /** For offline rendering, which outruns the timer. */
        bool dispatchUiNow = false;

        /** Resets every node before the block. */
        bool reset = false;
    };

    explicit AudioGraph (const Options&);
    ~AudioGraph() override;

    [[nodiscard]] InputNode& getMainInputNode() noexcept { return mainInput; }
    [[nodiscard]] InputNode& getSidechainInputNode() noexcept { return sidechainInput; }
    [[nodiscard]] OutputNode& getOutputNode() noexcept { return output; }

    /** Leaves prepared nodes as they are: to change the rate, release first. May throw. */
    void prepare (std::vector<float> sampleRates, float sampleRate);
    void releaseResources();

    /** Takes blocks of any length, and gives silence while unprepared. Never allocates or waits. */
    void process (const Block&);

private:
    static constexpr int uiFramesPerSecond = 20;

    void timerCallback() override;
    void dispatchUi();
    void processChunks (const Block&);

    Options options;
    InputNode mainInput, sidechainInput;
    OutputNode output;
    std::size_t ringPosition = 0, blockPosition = 0;
    std::uint32_t passCounter = 0;
    std::atomic<std::uint32_t> frameCounter { 0 };

    /** Keeps a dispatch away from another one, and from algorithms that are being made or
        destroyed. A dispatch that finds it taken is skipped.
    */
    juce::SpinLock dispatchLock;
};
} // namespace vtn
