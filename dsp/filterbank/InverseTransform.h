#pragma once

#include "dsp/graph/AudioTransform.h"

namespace vtn::FilterBank
{
struct DspParametersInverse
{
};

using ProcessorParametersInverse = TransformParameters<DspParametersInverse>;

class ProcessorParametersInverseDefault final : public ProcessorParametersInverse
{
public:
    void fillDspParameters (DspParametersInverse&, float) override {}
};

/** The way back from a `ForwardTransform`. The bands arrive as their sum, which is handed on. */
class InverseTransform final : public AudioTransform<DspParametersInverse>
{
public:
    InverseTransform (const juce::String& nodeName, std::shared_ptr<ProcessorParameters>);

private:
    std::unique_ptr<Algorithm> createAlgorithm (float sampleRate) const override;
};
} // namespace vtn::FilterBank
