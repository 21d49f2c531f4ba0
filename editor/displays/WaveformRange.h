#pragma once

/** Maps levels in dB onto a display's height. */
class WaveformRange
{
public:
    /** A curve of 0 is linear in dB; towards 1 it gives ever more room to the loud end. */
    WaveformRange (float minimumDb, float maximumDb, float curve);

    /** 0 at the minimum and 1 at the maximum, and not limited to these. */
    [[nodiscard]] float getHeightFraction (float decibels) const noexcept;

private:
    [[nodiscard]] float bend (float decibels) const noexcept;

    float base;
    float bottom, span;
};
