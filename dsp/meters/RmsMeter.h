#pragma once

#include "dsp/meters/AudioMeter.h"

namespace vtn::RmsMeter
{
using ProcessorParameters = MeterParameters;
using ProcessorParametersDefault = MeterParameters;

/** Shows the root of a mean square that rises and falls in a second. */
class Meter final : public AudioMeter
{
public:
    Meter (const juce::String& nodeName, const Options&, std::shared_ptr<ProcessorParameters>);

private:
    std::unique_ptr<Algorithm> createAlgorithm() const override;
};
} // namespace vtn::RmsMeter
