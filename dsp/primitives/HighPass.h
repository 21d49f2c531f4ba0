#pragma once

#include "dsp/primitives/Frame.h"

namespace vtn
{
/** A first-order high-pass filter for both channels. */
struct HighPass
{
    Frame next (Frame input) noexcept
    {
        previousOutput = input - previousInput + previousOutput * pole;
        previousInput = input;
        return previousOutput;
    }

    void reset() noexcept { previousInput = previousOutput = {}; }

    float pole = 0.0f;
    Frame previousInput {}, previousOutput {};
};
} // namespace vtn
