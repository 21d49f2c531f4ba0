#pragma once

#include "dsp/graph/NodeBase.h"

namespace vtn
{
/** One chunk as an algorithm sees it. All ports hold the same number of frames; none overlap. */
struct AlgorithmBlock
{
    std::span<const std::span<const Frame>> inputs;
    std::span<const std::span<Frame>> outputs;
    const juce::AudioPlayHead::PositionInfo* position = nullptr;

    /** The algorithm has just been swapped in and cannot be heard yet, so whatever it would glide
        to it may jump to.
    */
    bool silent = false;
};

/** The signal processing of an effect or a transform. Only its construction allocates. */
class AlgorithmBase
{
public:
    virtual ~AlgorithmBase() = default;

    /** Audio thread, before every chunk: for an algorithm that follows a change of rate. */
    virtual void prepare (float /*sampleRate*/) {}

    /** Audio thread. */
    virtual void reset() {}

    /** The display dispatch, which may run beside the audio thread. */
    virtual void updateUiState() {}
};
} // namespace vtn
