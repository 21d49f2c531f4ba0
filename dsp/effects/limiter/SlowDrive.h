#pragma once

#include "dsp/effects/limiter/SlowDriveModuleDSP.h"
#include "dsp/graph/AudioEffect.h"

namespace vtn::SlowDrive
{
struct DspParameters : SlowDriveModuleDSP::Settings
{
    /** Off passes the input unchanged. The change is abrupt, and the detector stands still. */
    bool active = false;
    float thresholdDb = 0.0f;
};

struct DspMeters
{
};

using ProcessorParameters = EffectParameters<DspParameters, DspMeters>;

/** A limiter for each channel, with no look-ahead. It holds a lone peak at the threshold and pulls
    a loud steady signal somewhat further down.
*/
class Effect final : public AudioEffect<DspParameters, DspMeters>
{
public:
    Effect (const juce::String& nodeName, std::shared_ptr<ProcessorParameters>);

private:
    std::unique_ptr<Algorithm> createAlgorithm (float sampleRate) const override;
};
} // namespace vtn::SlowDrive
