#pragma once

#include "dsp/graph/AlgorithmNode.h"

namespace vtn
{
/** A transform's adapter: turns parameters into the transform's own record. */
template <typename DspParameters>
class TransformParameters : public ProcessorParametersBase
{
public:
    /** Audio thread, at the start of each parameter block. */
    virtual void fillDspParameters (DspParameters&, float sampleRate) = 0;

    /** Message thread. */
    [[nodiscard]] virtual ParameterPage createParameterPage (const juce::String& /*nodeName*/,
                                                             VerdantineContext&)
    {
        return {};
    }
};

template <typename DspParameters>
class TransformAlgorithm : public AlgorithmBase
{
public:
    /** Audio thread. */
    virtual void process (const DspParameters&, const AlgorithmBlock&) = 0;

    [[nodiscard]] virtual int getLatencySamples() const { return 0; }
};

/** The node of a transform: like an effect, but it has no meters, decides for itself which bands
    its outputs carry, and scales them by its level even when that has settled.
*/
template <typename DspParameters>
class AudioTransform
    : public AlgorithmNode<TransformParameters<DspParameters>, TransformAlgorithm<DspParameters>>
{
public:
    using ProcessorParameters = TransformParameters<DspParameters>;
    using Algorithm = TransformAlgorithm<DspParameters>;

    [[nodiscard]] BandList getOutputBands (float sampleRate) override
    {
        return this->getFullBand (sampleRate);
    }

    [[nodiscard]] ParameterPage createParameterPage (VerdantineContext& context) final
    {
        return this->getAdapter().createParameterPage (this->getGivenName(), context);
    }

protected:
    using AlgorithmNode<ProcessorParameters, Algorithm>::AlgorithmNode;

private:
    void processBlock (const Chunk& chunk) final
    {
        if (chunk.parameterBlockStart)
            this->getAdapter().fillDspParameters (parameters, chunk.sampleRate);

        this->runAlgorithm (chunk, [this] (Algorithm& algorithm, const AlgorithmBlock& block)
                            { algorithm.process (parameters, block); });

        this->applyLevelRamp();
    }

    DspParameters parameters {};
};
} // namespace vtn
