#pragma once

#include "dsp/graph/AudioEffect.h"

namespace vtn::LatencyComp
{
struct DspParameters
{
};

struct DspMeters
{
};

using ProcessorParameters = EffectParameters<DspParameters, DspMeters>;

class ProcessorParametersDefault final : public ProcessorParameters
{
public:
    void fillDspParameters (DspParameters&, float, BandList) override {}
};

/** Delays one branch of a graph by as much as another looks ahead, and fades in as that one does.
    It makes up for a latency, and so reports none.
*/
class Effect final : public AudioEffect<DspParameters, DspMeters>
{
public:
    Effect (const juce::String& nodeName, std::shared_ptr<ProcessorParameters>, float seconds);

private:
    std::unique_ptr<Algorithm> createAlgorithm (float sampleRate) const override;

    float delaySeconds;
};
} // namespace vtn::LatencyComp
