/*
 * Runs the input through the delay line, then scales the output by a gain that heads for 1 once
 * `framesWritten` exceeds the delay.
 */
#include "dsp/primitives/FadeInDelayLine.h"

namespace vtn
{
void FadeInDelayLine::process (std::span<const Frame> input, std::span<Frame> output) noexcept
{
    constexpr float endOfFade = 0.0001f;

    line.process (input, output);

    if (fade.current == 1.0f && framesWritten >= line.getDelay())
    {
        framesWritten += input.size();
        return;
    }

    for (auto& frame : output)
    {
        fade.target = ++framesWritten > line.getDelay() ? 1.0f : 0.0f;

        // Rounding could stall the glide just short of 1, and the shortcut above needs exactly 1.
        if (std::abs (fade.next() - fade.target) < endOfFade)
            fade.jumpToTarget();

        frame = frame * fade.current;
    }
}
} // namespace vtn
