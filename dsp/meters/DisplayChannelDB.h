#pragma once

#include "dsp/meters/DisplayChannelBase.h"

/** A history of levels in dB, for a display to draw. */
class DisplayChannelDB final : public DisplayChannelBase<DisplayChannelDB>
{
public:
    static constexpr float floorDb = -144.0f;
    static constexpr float floorAmplitude = 6.309576e-8f;

    using DisplayChannelBase::DisplayChannelBase;

    [[nodiscard]] static float toDisplayValue (float amplitude) noexcept
    {
        const auto magnitude = std::abs (amplitude);
        return magnitude > floorAmplitude ? 20.0f * std::log10 (magnitude) : floorDb;
    }
};
