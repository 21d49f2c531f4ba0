#pragma once

#include "dsp/graph/AudioEffect.h"

#include <map>

namespace vtn::Gain
{
struct DspParameters
{
    /** Linear factors. */
    Frame gain;
};

struct DspMeters
{
};

using ProcessorParameters = EffectParameters<DspParameters, DspMeters>;

/** A gain for each channel, which takes 10 ms to move by one unit. It holds an algorithm for every
    rate that it was prepared for.
*/
class Effect final : public AudioEffect<DspParameters, DspMeters>
{
public:
    Effect (const juce::String& nodeName, std::shared_ptr<ProcessorParameters>);

private:
    std::unique_ptr<Algorithm> createAlgorithm (float sampleRate) const override;
    Algorithm* getAlgorithm (float sampleRate) override;
    void prepareAlgorithm (const Preparation&) override;
    void releaseAlgorithm() override;
    void updateUiState() override;

    std::map<int, std::unique_ptr<Algorithm>> algorithms;
};
} // namespace vtn::Gain
