#include "dsp/effects/separator/Split.h"

#include "dsp/primitives/Coefficients.h"

namespace vtn::TransientSeparate
{
namespace
{
/** 2 to each of the powers; over twice as fast as Eigen's exponential, and nearly as exact. */
template <typename Expression>
Run exp2Of (const Expression& exponents) noexcept
{
    // A share beyond this is all or nothing, even beside a muted portion's gain. Within it no
    // product overflows, and none becomes a denormal.
    constexpr float limit = 72.0f;

    Run values = exponents.max (-limit).min (limit);

    for (auto& value : std::span (values.data(), static_cast<std::size_t> (values.size())))
        value = fastExp2InRange (value);

    return values;
}
} // namespace

void split (const PerPortion<Run>& levels, const SplitSettings& settings, Run& result) noexcept
{
    using namespace portion;

    // Gives silence a direction: the shares then follow from the normalisation alone.
    constexpr float silence = 1.0e-9f;
    constexpr float tailSharpness = 0.35714287f;

    PerPortion<Run> v;

    for (std::size_t j = 0; j < numPortions; ++j)
        v[j] = (levels[j] + silence) * settings.normalisation[j];

    const auto length =
        (v[attack].square() + v[decay].square() + v[sustain].square() + v[release].square()).sqrt();
    const Run sharpness = std::numbers::log2e_v<float> * settings.separation / length;

    // Taken relative to the largest, the three add up to between 1 and 3.
    const Run largest = v[attack].max (v[decay]).max (v[sustain]);
    const Run attackShare = exp2Of (sharpness * (v[attack] - largest));
    const Run decayShare = exp2Of (sharpness * (v[decay] - largest));
    const Run tailShare = exp2Of (sharpness * (v[sustain] - largest));
    const Run releasePerSustain = exp2Of (tailSharpness * sharpness * (v[release] - v[sustain]));

    const auto& gain = settings.gain;
    const auto tailGain =
        (gain[sustain] + releasePerSustain * gain[release]) / (1.0f + releasePerSustain);

    result = (attackShare * gain[attack] + decayShare * gain[decay] + tailShare * tailGain)
             / (attackShare + decayShare + tailShare);
}
} // namespace vtn::TransientSeparate
