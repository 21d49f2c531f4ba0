#pragma once

#include "dsp/graph/AudioEffect.h"

#include <array>

namespace vtn::ChannelMixer
{
struct DspParameters
{
    /** How much of the left input, and then of the right, goes to each side of the output. */
    std::array<Frame, numChannels> matrix { { { 1.0f, 0.0f }, { 0.0f, 1.0f } } };
};

struct DspMeters
{
};

using ProcessorParameters = EffectParameters<DspParameters, DspMeters>;

/** Sends left and right through a matrix whose entries glide. */
class Effect final : public AudioEffect<DspParameters, DspMeters>
{
public:
    Effect (const juce::String& nodeName, std::shared_ptr<ProcessorParameters>);

private:
    std::unique_ptr<Algorithm> createAlgorithm (float sampleRate) const override;
};
} // namespace vtn::ChannelMixer
