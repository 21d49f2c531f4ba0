/*
 * Builds an RMS meter whose state is a smoothed power per channel, with the root left to
 * `getLevel`, so that `BallisticsAlgorithm` can skip roots that nobody will see.
 */
#include "dsp/meters/RmsMeter.h"

#include "dsp/meters/BallisticsAlgorithm.h"
#include "dsp/primitives/Coefficients.h"

namespace vtn::RmsMeter
{
namespace
{
class MeanSquare
{
public:
    void setSampleRate (float rate) noexcept { pole = ballisticsPole (riseAndFallSeconds, rate); }
    void reset() noexcept { power = {}; }

    [[nodiscard]] Frame getLevel() const noexcept
    {
        return { std::sqrt (power.left), std::sqrt (power.right) };
    }

    // The two weights add up to 1, so a steady 0.5 settles at a power of 0.25, a level of 0.5.
    // From silence, one second of it gives about 0.22, a level of 0.47.
    void advance (Frame frame) noexcept { power = power * pole + frame * frame * (1.0f - pole); }

private:
    static constexpr float riseAndFallSeconds = 1.0f;

    float pole = 0.0f;
    Frame power;
};
} // namespace

Meter::Meter (const juce::String& nodeName,
              const Options& options,
              std::shared_ptr<ProcessorParameters> source)
    : AudioMeter ("RMS Meter", nodeName, options, std::move (source))
{
}

std::unique_ptr<AudioMeter::Algorithm> Meter::createAlgorithm() const
{
    return std::make_unique<BallisticsAlgorithm<MeanSquare>>();
}
} // namespace vtn::RmsMeter
