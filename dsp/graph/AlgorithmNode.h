#pragma once

#include "dsp/graph/AlgorithmBase.h"
#include "dsp/graph/LevelRamp.h"
#include "dsp/graph/NamedNode.h"

namespace vtn
{
/** A node that leaves its work to an algorithm, made anew at each preparation, and never changes
    algorithms audibly: it fades out, swaps, and fades in. Effects and transforms build on it.
*/
template <typename Adapter, typename Algorithm>
class AlgorithmNode : public NamedNode<Adapter>
{
protected:
    using NamedNode<Adapter>::NamedNode;

    [[nodiscard]] virtual std::unique_ptr<Algorithm> createAlgorithm (float sampleRate) const = 0;

    /** Null when there is none for this rate; the node then fades to silence. Audio thread. */
    [[nodiscard]] virtual Algorithm* getAlgorithm (float sampleRate)
    {
        owned->prepare (sampleRate);
        return owned.get();
    }

    void prepareAlgorithm (const Preparation& preparation) override
    {
        owned = createAlgorithm (preparation.sampleRate);
    }

    void resetAlgorithm() override
    {
        if (active != nullptr)
            active->reset();
    }

    /** The level stays, so the node is silent after the next preparation until it has faded out. */
    void releaseAlgorithm() override
    {
        active = nullptr;
        owned.reset();
    }

    void updateUiState() override
    {
        if (owned != nullptr)
            owned->updateUiState();
    }

    /** Chooses the algorithm for the chunk and calls `run (algorithm, block)`. */
    template <typename Function>
    void runAlgorithm (const Chunk& chunk, Function&& run)
    {
        auto* requested = getAlgorithm (chunk.sampleRate);
        const auto swap = requested != active && ramp.isSilent();
        ramp.setAudible (requested == active);

        if (swap)
        {
            active = requested;
            AlgorithmNode::resetAlgorithm();
        }

        for (std::size_t index = 0; index < inputFrames.size(); ++index)
            inputFrames[index] = chunk.of (this->getInput (index).getBuffer());

        for (std::size_t index = 0; index < outputFrames.size(); ++index)
            outputFrames[index] = chunk.of (this->getOutput (index).buffer);

        if (active != nullptr)
            run (*active, AlgorithmBlock { inputFrames, outputFrames, chunk.position, swap });
        else
            for (const auto output : outputFrames)
                std::ranges::fill (output, Frame {});
    }

    [[nodiscard]] bool hasFadedIn() const noexcept { return ramp.hasFadedIn(); }

    /** Scales what `runAlgorithm` has just written. */
    void applyLevelRamp() noexcept { ramp.apply (outputFrames); }

private:
    std::unique_ptr<Algorithm> owned;
    Algorithm* active = nullptr;
    LevelRamp ramp;

    std::vector<std::span<const Frame>> inputFrames { static_cast<std::size_t> (
        this->getNumInputs()) };
    std::vector<std::span<Frame>> outputFrames { static_cast<std::size_t> (this->getNumOutputs()) };
};
} // namespace vtn
