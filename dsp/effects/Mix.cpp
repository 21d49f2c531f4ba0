/*
 * Adds two inputs under gliding weights and, if the parameters ask for it, then filters DC out of
 * the sum in place.
 */
#include "dsp/effects/Mix.h"

#include "dsp/primitives/HighPass.h"
#include "dsp/primitives/WeightedSum.h"

namespace vtn::Mix
{
namespace
{
constexpr double highPassHz = 5.0;

class Algorithm final : public Effect::Algorithm
{
public:
    // At 48 kHz the pole is exp (-2 pi * 5 / 48000), about 0.99935; a higher rate moves it closer
    // to 1.
    explicit Algorithm (float sampleRate)
        : sum (glideCoefficient (sampleRate)),
          highPass { .pole = fastExp (-2.0 * std::numbers::pi * highPassHz / sampleRate) }
    {
    }

    void reset() override
    {
        sum.jumpToTargets();
        highPass.reset();
    }

    void process (const DspParameters& parameters, DspMeters&, const AlgorithmBlock& block) override
    {
        sum.setTargets (parameters.gain);

        if (block.silent)
            sum.jumpToTargets();

        sum.process ([first = block.inputs[0]] (std::size_t i) { return first[i]; },
                     [second = block.inputs[1]] (std::size_t i) { return second[i]; },
                     block.outputs[0]);

        // While this is off the filter's state stands still, so switching it on resumes from the
        // last frame that it filtered, unless a reset came between.
        if (parameters.highPass)
            for (auto& frame : block.outputs[0])
                frame = highPass.next (frame);
    }

private:
    WeightedSum sum;
    HighPass highPass;
};
} // namespace

Effect::Effect (const juce::String& nodeName, std::shared_ptr<ProcessorParameters> source)
    : AudioEffect ("Mix", nodeName, 2, 1, std::move (source))
{
}

std::unique_ptr<Effect::Algorithm> Effect::createAlgorithm (float sampleRate) const
{
    return std::make_unique<Mix::Algorithm> (sampleRate);
}
} // namespace vtn::Mix
