/*
 * Turns the sidechain switch into the two input gains of a mix. The switch is looked up through
 * the shared storage on each call, so the holder must not be null.
 */
#pragma once

#include "dsp/effects/Mix.h"
#include "processor/adapters/StorageHolder.h"

using DetectorMixParameters = StorageHolder;

/** Chooses what the separator listens to: the main signal (input 0) or the sidechain (input 1). */
class DetectorMixAdapter final : public vtn::Mix::ProcessorParameters
{
public:
    explicit DetectorMixAdapter (std::shared_ptr<DetectorMixParameters> source)
        : holder (std::move (source))
    {
    }

    void fillDspParameters (vtn::Mix::DspParameters& parameters, float, vtn::BandList) override
    {
        const auto sidechain = holder->getStorage().sidechain->isOn() ? 1.0f : 0.0f;
        /* The gains add up to 1: on gives 0 and 1, off gives 1 and 0. */
        parameters.gain = { vtn::Frame::both (1.0f - sidechain), vtn::Frame::both (sidechain) };
    }

private:
    std::shared_ptr<DetectorMixParameters> holder;
};
