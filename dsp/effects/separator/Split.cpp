#include "dsp/effects/separator/Split.h"

namespace vtn::TransientSeparate
{
void split (const PerPortion<Run>& levels, const SplitSettings& settings, Run& result) noexcept
{
    using namespace portion;

    // Gives silence a direction: the shares then follow from the normalisation alone.
    constexpr float silence = 1.0e-9f;
    constexpr float tailSharpness = 0.35714287f;

    // The release has all of the tail long before this, and no product below can overflow.
    constexpr float largestTailExponent = 60.0f;

    PerPortion<Run> v;

    for (std::size_t j = 0; j < numPortions; ++j)
        v[j] = (levels[j] + silence) * settings.normalisation[j];

    const Run sharpness =
        settings.separation
        / (v[attack].square() + v[decay].square() + v[sustain].square() + v[release].square())
              .sqrt();

    // Taken relative to the largest, no exponential overflows and their sum is at least 1.
    const Run largest = v[attack].max (v[decay]).max (v[sustain]);
    const Run attackShare = (sharpness * (v[attack] - largest)).exp();
    const Run decayShare = (sharpness * (v[decay] - largest)).exp();
    const Run tailShare = (sharpness * (v[sustain] - largest)).exp();

    const Run releasePerSustain =
        (tailSharpness * sharpness * (v[release] - v[sustain])).min (largestTailExponent).exp();

    const auto& gain = settings.gain;
    const auto tailGain =
        (gain[sustain] + releasePerSustain * gain[release]) / (1.0f + releasePerSustain);

    result = (attackShare * gain[attack] + decayShare * gain[decay] + tailShare * tailGain)
             / (attackShare + decayShare + tailShare);
}
} // namespace vtn::TransientSeparate
