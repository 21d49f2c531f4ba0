#pragma once

#include "dsp/meters/AudioMeter.h"

namespace vtn
{
/** A meter's algorithm, given its ballistics: a small value with `setSampleRate (rate)`, `reset()`,
    `advance (frame)` and `getLevel()`.
*/
template <typename Ballistics>
class BallisticsAlgorithm final : public AudioMeter::Algorithm
{
public:
    void setSampleRate (float sampleRate) override { ballistics.setSampleRate (sampleRate); }
    void reset() override { ballistics.reset(); }

    void process (std::span<const Frame> frames, DisplayPair& display) override
    {
        // A local copy stays in registers, since nothing can alias it.
        auto state = ballistics;

        // Levels that nobody could see are not worked out, nor converted to dB.
        if (display.left.showsOnlyOneValue() && frames.size() > 1)
        {
            for (const auto frame : frames.first (frames.size() - 1))
                state.advance (frame);

            const auto level = state.getLevel();
            display.left.skipTo (level.left);
            display.right.skipTo (level.right);
            frames = frames.last (1);
        }

        for (const auto frame : frames)
        {
            state.advance (frame);

            const auto level = state.getLevel();
            display.left.push (level.left);
            display.right.push (level.right);
        }

        ballistics = state;
    }

private:
    Ballistics ballistics;
};
} // namespace vtn
