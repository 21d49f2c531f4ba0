/*
 * Turns the link amount into a symmetric two by two matrix, in which each channel keeps a share of
 * itself and takes a share of the other.
 */
#pragma once

#include "dsp/effects/ChannelMixer.h"
#include "processor/adapters/StorageHolder.h"

using LinkParameters = StorageHolder;

/** Blends the detector's channels at constant power, until at 100 % both carry the same signal. */
class LinkAdapter final : public vtn::ChannelMixer::ProcessorParameters
{
public:
    explicit LinkAdapter (std::shared_ptr<LinkParameters> source) : holder (std::move (source)) {}

    void
    fillDspParameters (vtn::ChannelMixer::DspParameters& parameters, float, vtn::BandList) override
    {
        const auto percent = static_cast<double> (holder->getStorage().linkAmount->get());
        /* 0 to 100 % maps to 0 to pi/4. At 50 % the gains are about 0.92 and 0.38, at 100 % both
           are 0.71, and their squares always add up to 1. */
        const auto angle = static_cast<float> (percent * std::numbers::pi / 400.0);
        const auto own = std::cos (angle), other = std::sin (angle);

        parameters.matrix = { { { own, other }, { other, own } } };
    }

private:
    std::shared_ptr<LinkParameters> holder;
};
