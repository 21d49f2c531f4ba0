#pragma once

#include "dsp/graph/AudioTransform.h"

namespace vtn::FilterBank
{
struct DspParametersForward
{
    /** The edge of the one band, in Hz. */
    float bandFrequency = 0.0f;
    bool mute = false;
};

using ProcessorParametersForward = TransformParameters<DspParametersForward>;

/** Sends its input through a filter bank, whose filters are designed on the display dispatch. */
class ForwardTransform final : public AudioTransform<DspParametersForward>
{
public:
    /** The size of the transform is a power of two, 64 or more. */
    ForwardTransform (const juce::String& nodeName,
                      std::shared_ptr<ProcessorParameters>,
                      std::size_t size);

private:
    std::unique_ptr<Algorithm> createAlgorithm (float sampleRate) const override;

    std::size_t transformSize;
};
} // namespace vtn::FilterBank
