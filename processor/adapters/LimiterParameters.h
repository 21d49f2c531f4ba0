/*
 * Fills the limiter's settings from two live parameters and a set of constants. The master switch
 * is not consulted here, so turning it off does not change what this writes.
 */
#pragma once

#include "dsp/effects/limiter/SlowDrive.h"
#include "processor/adapters/PellucidorParamStorage.h"

/** Drives the limiter from its switch and its threshold; the rest of its character is fixed. */
class LimiterParameters final : public vtn::SlowDrive::ProcessorParameters
{
public:
    explicit LimiterParameters (const PellucidorParamStorage& storage)
        : active (*storage.limiterActive),
          threshold (*storage.limiterThreshold)
    {
    }

    void
    fillDspParameters (vtn::SlowDrive::DspParameters& parameters, float, vtn::BandList) override
    {
        parameters.active = active.isOn();
        parameters.thresholdDb = threshold.get();
        /* From here on the values are the same on every call, so no control or automation reaches
           them. */
        parameters.driveDb = 0.0f;
        parameters.rmsLevelDb = -6.0f;
        parameters.rmsAttackMs = 100.0f;
        parameters.rmsReleaseMs = 100.0f;
        parameters.highpassHz = 50.0f;
    }

private:
    const VerdantineParameterBool& active;
    const VerdantineParameterFloat& threshold;
};
