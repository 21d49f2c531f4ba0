/*
 * Gives a stereo meter two dB histories of the same capacity, decimation and start value, so that
 * entries at one index belong together as long as both channels are pushed in step. Index 0 is
 * left; any other index yields right.
 */
#pragma once

#include "dsp/meters/DisplayChannelDB.h"

namespace vtn
{
/** The histories of a left and a right channel. */
struct DisplayPair
{
    DisplayPair (int capacity, int decimation, float initialValue)
        : left (capacity, decimation, initialValue),
          right (capacity, decimation, initialValue)
    {
    }

    [[nodiscard]] const DisplayChannelDB& operator[] (std::size_t channel) const noexcept
    {
        return channel == 0 ? left : right;
    }

    [[nodiscard]] DisplayChannelDB& operator[] (std::size_t channel) noexcept
    {
        return channel == 0 ? left : right;
    }

    DisplayChannelDB left, right;
};
} // namespace vtn
