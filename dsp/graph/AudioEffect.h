#pragma once

#include "dsp/graph/AlgorithmNode.h"

namespace vtn
{
/** An effect's adapter: turns a product's parameters into the effect's own record. */
template <typename DspParameters, typename DspMeters>
class EffectParameters : public ProcessorParametersBase
{
public:
    /** Audio thread, at the start of each parameter block. */
    virtual void fillDspParameters (DspParameters&, float sampleRate, BandList) = 0;

    /** Message thread. */
    [[nodiscard]] virtual ParameterPage
    createParameterPage (const juce::String& /*nodeName*/, DspMeters&, VerdantineContext&)
    {
        return {};
    }
};

template <typename DspParameters, typename DspMeters>
class EffectAlgorithm : public AlgorithmBase
{
public:
    /** Audio thread. */
    virtual void process (const DspParameters&, DspMeters&, const AlgorithmBlock&) = 0;
};

/** The node of every effect: a parameter record that an adapter fills, an algorithm that reads it,
    and a meter record in which the algorithm may leave something for a display.
*/
template <typename DspParameters, typename DspMeters>
class AudioEffect : public AlgorithmNode<EffectParameters<DspParameters, DspMeters>,
                                         EffectAlgorithm<DspParameters, DspMeters>>
{
public:
    using ProcessorParameters = EffectParameters<DspParameters, DspMeters>;
    using Algorithm = EffectAlgorithm<DspParameters, DspMeters>;

    [[nodiscard]] const DspMeters& getMeters() const noexcept { return meters; }

    [[nodiscard]] ParameterPage createParameterPage (VerdantineContext& context) final
    {
        return this->getAdapter().createParameterPage (this->getGivenName(), meters, context);
    }

protected:
    using AlgorithmNode<ProcessorParameters, Algorithm>::AlgorithmNode;

private:
    void processBlock (const Chunk& chunk) final
    {
        if (chunk.parameterBlockStart)
            this->getAdapter().fillDspParameters (parameters, chunk.sampleRate, this->getBands());

        this->runAlgorithm (chunk, [this] (Algorithm& algorithm, const AlgorithmBlock& block)
                            { algorithm.process (parameters, meters, block); });

        if (! this->hasFadedIn())
            this->applyLevelRamp();
    }

    DspParameters parameters {};
    DspMeters meters {};
};
} // namespace vtn
