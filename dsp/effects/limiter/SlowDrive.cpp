/*
 * Limits the input by dividing it by a detector level. A copy of the input is scaled by the
 * inverse of the threshold, which puts the threshold at 1, where the limiter starts to divide. The
 * output buffer holds that copy, serves as both sidechains and is then overwritten by the result.
 */
#include "dsp/effects/limiter/SlowDrive.h"

namespace vtn::SlowDrive
{
namespace
{
class Algorithm final : public Effect::Algorithm
{
public:
    void prepare (float newRate) override
    {
        if (std::exchange (sampleRate, newRate) == newRate)
            return;

        limiter.prepare (newRate);
        thresholdGain.coefficient = glideCoefficient (newRate);
    }

    void process (const DspParameters& parameters, DspMeters&, const AlgorithmBlock& block) override
    {
        updateParameters (parameters, block.silent);

        const auto input = block.inputs[0];
        const auto output = block.outputs[0];

        if (! parameters.active)
        {
            std::ranges::copy (input, output.begin());
            return;
        }

        // The output first holds what the detectors hear: the input, with the threshold at 1.
        if (thresholdGain.isAtRest())
            std::ranges::transform (input, output.begin(),
                                    [gain = thresholdGain.current] (Frame x) { return x * gain; });
        else
            for (std::size_t i = 0; i < input.size(); ++i)
                output[i] = input[i] * thresholdGain.next();

        // The input must be separate memory from the output. A threshold of -20 dB gives a gain of
        // 10: a lone peak of 0.5 is heard as 5 and, while the RMS part is near zero, comes out as
        // 0.5 / 5 = 0.1, the threshold.
        limiter.process (input, output, output, output);
    }

private:
    void updateParameters (const DspParameters& parameters, bool silent)
    {
        if (std::exchange (thresholdDb, parameters.thresholdDb) != parameters.thresholdDb)
            thresholdGain.target = decibelsToGain (-parameters.thresholdDb);

        // The jump below must follow this, to land on the new RMS weight. Only the Settings part
        // is compared, so a new threshold alone recomputes no coefficients.
        limiter.setSettings (parameters);

        if (silent)
            limiter.jumpToTargets();
    }

    std::optional<float> sampleRate, thresholdDb;
    Glide<float> thresholdGain;
    SlowDriveModuleDSP limiter;
};
} // namespace

Effect::Effect (const juce::String& nodeName, std::shared_ptr<ProcessorParameters> source)
    : AudioEffect ("Slow Drive", nodeName, 1, 1, std::move (source))
{
}

std::unique_ptr<Effect::Algorithm> Effect::createAlgorithm (float) const
{
    return std::make_unique<SlowDrive::Algorithm>();
}
} // namespace vtn::SlowDrive
