#pragma once

#include "dsp/meters/AudioMeter.h"

namespace vtn::PeakMeter
{
using ProcessorParameters = MeterParameters;
using ProcessorParametersDefault = MeterParameters;

/** Shows a sample's magnitude at once, and lets it fall by 19 dB in 0.3 s. */
class Meter final : public AudioMeter
{
public:
    Meter (const juce::String& nodeName, const Options&, std::shared_ptr<ProcessorParameters>);

private:
    std::unique_ptr<Algorithm> createAlgorithm() const override;
};
} // namespace vtn::PeakMeter
