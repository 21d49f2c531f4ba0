#pragma once

#include "dsp/primitives/HighPass.h"
#include "dsp/primitives/LinearRamp.h"
#include "dsp/primitives/ModuleDSPBase.h"

#include <array>
#include <span>
#include <string_view>

namespace vtn
{
/** Divides a signal by a detector level wherever that exceeds 1. The level is the length of the
    vector made of one sidechain's sample and another's slow RMS level.

    One thread; never allocates.
*/
class SlowDriveModuleDSP final : public ModuleDSPBase
{
public:
    struct SettingName
    {
        std::string_view name, unit;
    };

    static constexpr std::array<std::string_view, 4> portNames { "Input", "Sidechain Dist",
                                                                 "Sidechain Comp", "Output" };

    static constexpr std::array<SettingName, 7> settingNames { { { "Drive", "dB" },
                                                                 { "CV", "" },
                                                                 { "RMS Level", "dB" },
                                                                 { "RMS Attack", "mS" },
                                                                 { "RMS Release", "mS" },
                                                                 { "Highpass Freq", "Hz" },
                                                                 { "Hardness", "%" } } };

    struct Settings
    {
        /** The drive stage is neutral: this is taken as 0 dB, and so are "CV" and "Hardness". */
        float driveDb = 0.0f;

        /** The weight of the RMS level in the detector. */
        float rmsLevelDb = 0.0f;
        float rmsAttackMs = 1.0f, rmsReleaseMs = 10.0f;

        /** Keeps the lows out of the RMS level. */
        float highpassHz = 5.0f;

        bool operator== (const Settings&) const = default;
    };

    SlowDriveModuleDSP() noexcept { updateCoefficients(); }

    void prepare (double newSampleRate) noexcept;

    /** Costs a comparison unless something has changed. */
    void setSettings (const Settings&) noexcept;
    void jumpToTargets() noexcept { rmsWeight.jumpToTarget(); }

    /** The output may be the memory of either sidechain, but not of the input. */
    void process (std::span<const Frame> input,
                  std::span<const Frame> sidechainDist,
                  std::span<const Frame> sidechainComp,
                  std::span<Frame> output) noexcept;

private:
    void updateCoefficients() noexcept;

    Settings settings;
    LinearRamp rmsWeight;
    HighPass highPass;
    float attackPole = 0.0f, releasePole = 0.0f;
    Frame power;
};
} // namespace vtn
