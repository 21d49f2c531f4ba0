/*
 * Supplies one gain for both channels from a level and the master switch, both read afresh on each
 * fill. The derived classes only choose which level of the storage is used.
 */
#pragma once

#include "dsp/effects/Gain.h"
#include "processor/adapters/PellucidorParamStorage.h"

/** Drives a gain from a level in dB. It is unity while the master switch is off. */
class GainParameters : public vtn::Gain::ProcessorParameters
{
public:
    void fillDspParameters (vtn::Gain::DspParameters& parameters, float, vtn::BandList) final
    {
        /* 0 dB becomes a gain of 1, so switching off leaves the signal as it is, while a level of
           6 dB roughly doubles it. */
        const auto decibels = masterSwitch.isOn() ? level.get() : 0.0f;
        parameters.gain = vtn::Frame::both (vtn::decibelsToGain (decibels));
    }

protected:
    GainParameters (const VerdantineParameterBool& active, const VerdantineParameterFloat& levelDb)
        : masterSwitch (active),
          level (levelDb)
    {
    }

private:
    /* These refer to the parameters themselves and not to the storage, so it is the parameters
       that must outlive this object. */
    const VerdantineParameterBool& masterSwitch;
    const VerdantineParameterFloat& level;
};

class InputGainParameters final : public GainParameters
{
public:
    explicit InputGainParameters (const PellucidorParamStorage& storage)
        : GainParameters (*storage.masterSwitch, *storage.inputLevel)
    {
    }
};

class OutputGainParameters final : public GainParameters
{
public:
    explicit OutputGainParameters (const PellucidorParamStorage& storage)
        : GainParameters (*storage.masterSwitch, *storage.outputLevel)
    {
    }
};
