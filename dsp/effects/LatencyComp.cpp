/*
 * Delays its input by a time fixed at construction, which becomes a whole number of samples when
 * an algorithm is created for a rate.
 */
#include "dsp/effects/LatencyComp.h"

#include "dsp/primitives/FadeInDelayLine.h"

namespace vtn::LatencyComp
{
namespace
{
class Algorithm final : public Effect::Algorithm
{
public:
    explicit Algorithm (int delaySamples) : line (static_cast<std::size_t> (delaySamples)) {}

    void process (const DspParameters&, DspMeters&, const AlgorithmBlock& block) override
    {
        line.process (block.inputs[0], block.outputs[0]);
    }

private:
    FadeInDelayLine line;
};
} // namespace

Effect::Effect (const juce::String& nodeName,
                std::shared_ptr<ProcessorParameters> source,
                float seconds)
    : AudioEffect ("LatencyComp", nodeName, 1, 1, std::move (source)),
      delaySeconds (seconds)
{
}

std::unique_ptr<Effect::Algorithm> Effect::createAlgorithm (float sampleRate) const
{
    // The separator converts its look-ahead with the same function, so equal seconds at an equal
    // rate give equal delays.
    return std::make_unique<LatencyComp::Algorithm> (secondsToSamples (delaySeconds, sampleRate));
}
} // namespace vtn::LatencyComp
