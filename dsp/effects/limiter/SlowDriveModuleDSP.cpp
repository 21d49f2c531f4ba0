#include "dsp/effects/limiter/SlowDriveModuleDSP.h"

#include "dsp/primitives/Arrays.h"
#include "dsp/primitives/Coefficients.h"

#include <utility>

namespace vtn
{
void SlowDriveModuleDSP::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    updateCoefficients();
}

void SlowDriveModuleDSP::setSettings (const Settings& newSettings) noexcept
{
    if (std::exchange (settings, newSettings) != newSettings)
        updateCoefficients();
}

void SlowDriveModuleDSP::updateCoefficients() noexcept
{
    constexpr float secondsPerMs = 0.001f;

    const auto rate = static_cast<float> (sampleRate);
    const auto corner = static_cast<double> (std::clamp (settings.highpassHz, 0.0f, 1000.0f));
    const auto attackMs = std::clamp (settings.rmsAttackMs, 0.01f, 1000.0f);
    const auto releaseMs = std::clamp (settings.rmsReleaseMs, 0.1f, 10000.0f);

    rmsWeight.setSampleRate (rate);
    rmsWeight.target = decibelsToGain (std::clamp (settings.rmsLevelDb, -80.0f, 12.0f));
    highPass.pole = fastExp (-std::numbers::pi * corner / sampleRate);
    attackPole = ballisticsPole (attackMs * secondsPerMs, rate);
    releasePole = ballisticsPole (releaseMs * secondsPerMs, rate);
}

void SlowDriveModuleDSP::process (std::span<const Frame> input,
                                  std::span<const Frame> sidechainDist,
                                  std::span<const Frame> sidechainComp,
                                  std::span<Frame> output) noexcept
{
    // Local copies stay in registers, since the output cannot alias them.
    auto weight = rmsWeight;
    auto filter = highPass;
    auto level = power;
    const auto attack = attackPole, release = releasePole;
    const auto weightMoves = ! weight.isAtRest();

    // Only the filters are serial in time. They leave the squared detector level in the output.
    for (std::size_t i = 0; i < output.size(); ++i)
    {
        const auto filtered = filter.next (sidechainComp[i]);
        const auto square = filtered * filtered;
        const auto excess = level - square;

        // Of the two results, the attack's is wanted below the square and the release's above it.
        // Which of them is the larger there depends on the poles alone, not on the signal.
        const auto attacked = excess * attack, released = excess * release;
        level = square + (attack <= release ? max (attacked, released) : min (attacked, released));

        const auto rmsGain = weightMoves ? weight.next() : weight.current;
        output[i] = sidechainDist[i] * sidechainDist[i] + level * (rmsGain * rmsGain);
    }

    rmsWeight = weight;
    highPass = filter;
    power = level;

    auto samples = samplesOf (output);
    samples = samplesOf (input) / samples.max (1.0f).sqrt();
}
} // namespace vtn
