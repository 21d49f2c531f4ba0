/*
 * Owns one frequency parameter until the list takes it, and keeps a plain pointer for reading it
 * afterwards. The calls must come in order: `createParameters`, `addParameters`, then
 * `fillDspParameters`, which follows the pointer without a test.
 */
#pragma once

#include "dsp/filterbank/ForwardTransform.h"
#include "processor/parameters/VerdantineParameterFloat.h"

namespace vtn::FilterBank
{
/** Drives a forward transform from a parameter of its own, named after the last node made with it.
 */
class ProcessorParametersForwardDefault final : public ProcessorParametersForward
{
public:
    void createParameters (const juce::String& nodeName) override
    {
        // A node called "Low" gives the identifier "Lowbandfreq1" and the name "Low Band
        // Frequency1"; without a node name there is no leading space.
        notYetAdded = std::make_unique<VerdantineParameterFloat> (
            juce::ParameterID (nodeName + "bandfreq1", 1),
            (nodeName.isEmpty() ? nodeName : nodeName + " ") + "Band Frequency1", 0.0f, 20000.0f,
            0.0f, "Hz");

        bandFrequency = notYetAdded.get();
    }

    void addParameters (ParameterList& list) override
    {
        // The move leaves this null, so a repeated call adds nothing.
        if (notYetAdded != nullptr)
            list.push_back (std::move (notYetAdded));
    }

    void fillDspParameters (DspParametersForward& parameters, float) override
    {
        parameters.bandFrequency = bandFrequency->get();
    }

private:
    std::unique_ptr<VerdantineParameterFloat> notYetAdded;
    const VerdantineParameterFloat* bandFrequency = nullptr;
};
} // namespace vtn::FilterBank
