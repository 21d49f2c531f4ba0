/*
 * Multiplies each channel by a gain that ramps to its target. Each prepared rate has an algorithm
 * with ramps of its own, stored and found under the rate cut to a whole number. Preparation must
 * therefore come before lookup, and a release empties the map.
 */
#include "dsp/effects/Gain.h"

#include "dsp/primitives/LinearRamp.h"

namespace vtn::Gain
{
namespace
{
class Algorithm final : public Effect::Algorithm
{
public:
    explicit Algorithm (float sampleRate)
    {
        left.setSampleRate (sampleRate);
        right.setSampleRate (sampleRate);
    }

    void process (const DspParameters& parameters, DspMeters&, const AlgorithmBlock& block) override
    {
        left.target = parameters.gain.left;
        right.target = parameters.gain.right;

        if (block.silent)
        {
            left.jumpToTarget();
            right.jumpToTarget();
        }

        const auto input = block.inputs[0];
        const auto output = block.outputs[0].begin();

        // Once both ramps have arrived, the parameter itself serves as a constant factor.
        // Otherwise both advance once per frame, even if just one of them still moves.
        if (left.isAtRest() && right.isAtRest())
            std::ranges::transform (input, output,
                                    [gain = parameters.gain] (Frame x) { return x * gain; });
        else
            for (auto next = output; const auto x : input)
                *next++ = x * Frame { left.next(), right.next() };
    }

private:
    LinearRamp left, right;
};
} // namespace

Effect::Effect (const juce::String& nodeName, std::shared_ptr<ProcessorParameters> source)
    : AudioEffect ("Gain", nodeName, 1, 1, std::move (source))
{
}

std::unique_ptr<Effect::Algorithm> Effect::createAlgorithm (float sampleRate) const
{
    return std::make_unique<Gain::Algorithm> (sampleRate);
}

Effect::Algorithm* Effect::getAlgorithm (float sampleRate)
{
    const auto found = algorithms.find (static_cast<int> (sampleRate));
    // Null means that the rate is not prepared, or has been released since.
    return found != algorithms.end() ? found->second.get() : nullptr;
}

void Effect::prepareAlgorithm (const Preparation& preparation)
{
    // Preparing a rate again replaces its algorithm, and so restarts its ramps; rates from earlier
    // preparations stay until the release. 44100.5 is kept under 44100.
    for (const auto rate : preparation.sampleRates)
        algorithms[static_cast<int> (rate)] = createAlgorithm (std::trunc (rate));
}

void Effect::releaseAlgorithm()
{
    AudioEffect::releaseAlgorithm();
    algorithms.clear();
}

void Effect::updateUiState()
{
    for (auto& [rate, algorithm] : algorithms)
        algorithm->updateUiState();
}
} // namespace vtn::Gain
