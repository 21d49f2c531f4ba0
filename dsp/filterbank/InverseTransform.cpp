/*
 * Copies its input to its output frame by frame, keeping no state and adding no delay of its own.
 */
#include "dsp/filterbank/InverseTransform.h"

namespace vtn::FilterBank
{
namespace
{
class AlgorithmInverse final : public InverseTransform::Algorithm
{
public:
    void process (const DspParametersInverse&, const AlgorithmBlock& block) override
    {
        // The ports hold equally many frames and do not overlap, so the copy needs no check.
        std::ranges::copy (block.inputs[0], block.outputs[0].begin());
    }
};
} // namespace

InverseTransform::InverseTransform (const juce::String& nodeName,
                                    std::shared_ptr<ProcessorParameters> source)
    : AudioTransform ("Inverse Filter Bank", nodeName, 1, 1, std::move (source))
{
}

std::unique_ptr<InverseTransform::Algorithm> InverseTransform::createAlgorithm (float) const
{
    return std::make_unique<AlgorithmInverse>();
}
} // namespace vtn::FilterBank
