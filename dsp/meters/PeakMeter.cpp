/*
 * Builds a peak meter by plugging a ballistics value into `BallisticsAlgorithm`, which advances it
 * frame by frame and pushes its level to the display.
 */
#include "dsp/meters/PeakMeter.h"

#include "dsp/meters/BallisticsAlgorithm.h"
#include "dsp/primitives/Coefficients.h"

namespace vtn::PeakMeter
{
namespace
{
class HeldPeak
{
public:
    void setSampleRate (float rate) noexcept { pole = ballisticsPole (releaseSeconds, rate); }
    void reset() noexcept { peak = {}; }
    [[nodiscard]] Frame getLevel() const noexcept { return peak; }

    void advance (Frame frame) noexcept
    {
        // At 48 kHz a peak of 1.0 falls to about 0.11 after 14400 silent frames. The order
        // matters: `max` returns its second operand when the first is NaN, so a NaN sample cannot
        // stick.
        peak = max ({ std::abs (frame.left), std::abs (frame.right) }, peak * pole);
    }

private:
    static constexpr float releaseSeconds = 0.3f;

    float pole = 0.0f;
    Frame peak;
};
} // namespace

Meter::Meter (const juce::String& nodeName,
              const Options& options,
              std::shared_ptr<ProcessorParameters> source)
    : AudioMeter ("Peak Meter", nodeName, options, std::move (source))
{
}

std::unique_ptr<AudioMeter::Algorithm> Meter::createAlgorithm() const
{
    return std::make_unique<BallisticsAlgorithm<HeldPeak>>();
}
} // namespace vtn::PeakMeter
