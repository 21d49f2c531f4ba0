/*
 * Mixes left and right as a weighted sum of two mono signals, each spread over both sides of a
 * frame and weighted by one row of the matrix.
 */
#include "dsp/effects/ChannelMixer.h"

#include "dsp/primitives/WeightedSum.h"

namespace vtn::ChannelMixer
{
namespace
{
class Algorithm final : public Effect::Algorithm
{
public:
    void process (const DspParameters& parameters, DspMeters&, const AlgorithmBlock& block) override
    {
        sum.setTargets (parameters.matrix);

        if (block.silent)
            sum.jumpToTargets();

        const auto input = block.inputs[0];

        // At rest, the rows { 1, 0.5 } and { 0, 1 } turn the frame (0.2, 0.4) into (0.2, 0.2 * 0.5
        // + 0.4) = (0.2, 0.5).
        sum.process ([input] (std::size_t i) { return Frame::both (input[i].left); },
                     [input] (std::size_t i) { return Frame::both (input[i].right); },
                     block.outputs[0]);
    }

private:
    WeightedSum sum { fixedGlideCoefficient };
};
} // namespace

Effect::Effect (const juce::String& nodeName, std::shared_ptr<ProcessorParameters> source)
    : AudioEffect ("Channel Mixer", nodeName, 1, 1, std::move (source))
{
}

std::unique_ptr<Effect::Algorithm> Effect::createAlgorithm (float) const
{
    return std::make_unique<ChannelMixer::Algorithm>();
}
} // namespace vtn::ChannelMixer
