#pragma once

#include "dsp/effects/separator/Portions.h"
#include "dsp/primitives/Arrays.h"

#include <algorithm>

namespace vtn::TransientSeparate
{
/** The four envelope followers of one channel, run as one vector. Never allocates.

    Each has two stages: the first catches a peak quickly and lets it go in the release time, the
    second follows the first in the attack time. Both take five times as long while the envelope is
    steady, and speed up to their own times when it jumps or drops.

    Every sample depends on the one before, so the length of that chain of operations, not their
    number, is what this costs. The formulas are arranged to keep it short.
*/
class FollowerBank
{
public:
    using Lanes = Eigen::Array4f;

    void setTimes (const PerPortion<float>& attackSeconds,
                   const PerPortion<float>& releaseSeconds,
                   float sampleRate) noexcept
    {
        attackPole.setTime (Lanes::Map (attackSeconds.data()) * sampleRate);
        releasePole.setTime (Lanes::Map (releaseSeconds.data()) * sampleRate);
    }

    /** Takes the envelope's next value and returns the four second stages. */
    EIGEN_ALWAYS_INLINE const Lanes& next (float value) noexcept
    {
        constexpr float steadySpeed = 0.2f, guard = 0.00001f, catchUp = 0.1f;

        // The speed is r / (r + 4), r being the largest of 1 and two quotients n / d. Written as
        // n / (n + 4 d) for each, its divisions run side by side instead of one after the other.
        const Lanes envelope = Lanes::Constant (value);
        const Lanes quarter = 0.25f * envelope;
        const Lanes rise = quarter / (smoothed + (quarter + guard));
        const Lanes fall = held / (held + 4.0f * (envelope + guard));
        const Lanes speed = fall.max (steadySpeed).max (rise);

        // Below the envelope, the first stage also closes a fixed share of the gap at every sample.
        const Lanes gap = held - envelope;
        held = envelope + gap.max ((1.0f - catchUp) * gap) * releasePole.at (speed);
        smoothed = held + (smoothed - held) * attackPole.at (speed);
        return smoothed;
    }

private:
    /** exp (-2.2 speed / samples), by the series up to the fifth power of the speed. */
    class Pole
    {
    public:
        void setTime (const Lanes& samples) noexcept
        {
            // Shorter times, which only absurdly low rates give, would make the series diverge.
            constexpr float fewestSamples = 1.1f;

            c1 = -2.2f / samples.max (fewestSamples);
            c2 = c1 * c1 / 2.0f;
            c3 = c2 * c1 / 3.0f;
            c4 = c3 * c1 / 4.0f;
            c5 = c4 * c1 / 5.0f;
        }

        [[nodiscard]] EIGEN_ALWAYS_INLINE Lanes at (const Lanes& speed) const noexcept
        {
            const Lanes squared = speed * speed;

            return (1.0f + c1 * speed)
                   + (squared * (c2 + c3 * speed) + squared * squared * (c4 + c5 * speed));
        }

    private:
        Lanes c1 = Lanes::Zero(), c2 = c1, c3 = c1, c4 = c1, c5 = c1;
    };

    Pole attackPole, releasePole;
    Lanes held = Lanes::Zero(), smoothed = Lanes::Zero();
};
} // namespace vtn::TransientSeparate
