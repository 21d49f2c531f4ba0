/*
 * Makes the filter bank a graph node with one input and one output. Each chunk hands over the
 * frequency and is then processed frame by frame, while `updateUiState` designs new filters beside
 * the audio thread.
 */
#include "dsp/filterbank/ForwardTransform.h"

#include "dsp/filterbank/FilterBankModuleDSP.h"

namespace vtn::FilterBank
{
namespace
{
class AlgorithmForward final : public ForwardTransform::Algorithm
{
public:
    AlgorithmForward (std::size_t transformSize, float sampleRate)
        : bank (transformSize, sampleRate)
    {
    }

    void prepare (float sampleRate) override { bank.setSampleRate (sampleRate); }
    void reset() override { bank.reset(); }
    void updateUiState() override { bank.update(); }
    [[nodiscard]] int getLatencySamples() const override { return bank.getLatencySamples(); }

    void process (const DspParametersForward& parameters, const AlgorithmBlock& block) override
    {
        // The count stays at its default of 1, so the band takes every bin and the bank returns
        // the delayed input at whatever frequency. A negative one becomes 0.
        bank.setBandEdges ({ .frequencies = { std::max (0.0f, parameters.bandFrequency) } });

        const auto output = block.outputs[0];

        for (std::size_t i = 0; i < output.size(); ++i)
            output[i] = parameters.mute ? Frame {} : bank.process (block.inputs[0][i]);
    }

private:
    FilterBankModuleDSP bank;
};
} // namespace

ForwardTransform::ForwardTransform (const juce::String& nodeName,
                                    std::shared_ptr<ProcessorParameters> source,
                                    std::size_t size)
    : AudioTransform ("Forward Filterbank", nodeName, 1, 1, std::move (source)),
      transformSize (size)
{
    // The bank's kernel transform has half this size, and 32 is the least it takes.
    jassert (std::has_single_bit (size) && size >= 64);
}

std::unique_ptr<ForwardTransform::Algorithm>
ForwardTransform::createAlgorithm (float sampleRate) const
{
    return std::make_unique<AlgorithmForward> (transformSize, sampleRate);
}
} // namespace vtn::FilterBank
