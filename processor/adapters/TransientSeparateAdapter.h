#pragma once

#include "dsp/effects/separator/TransientSeparate.h"
#include "processor/adapters/StorageHolder.h"

using TransientSeparateParameters = StorageHolder;

/** Folds each portion's fader and switches into one level.

    A portion that is switched off passes at 0 dB. While any solo is on the faders are ignored:
    soloed portions pass at 0 dB and the others are silent. Mute wins over solo.
*/
class TransientSeparateAdapter final : public vtn::TransientSeparate::ProcessorParameters
{
public:
    explicit TransientSeparateAdapter (std::shared_ptr<TransientSeparateParameters> source)
        : holder (std::move (source))
    {
    }

    void fillDspParameters (vtn::TransientSeparate::DspParameters&, float, vtn::BandList) override;

private:
    std::shared_ptr<TransientSeparateParameters> holder;
};
