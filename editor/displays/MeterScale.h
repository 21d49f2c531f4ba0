#pragma once

#include <array>

/** The uneven dB scale of a level meter, in pixel rows from the meter's top.

    The bars are striped, so every tick and every level lies an even number of rows from 0 dB.
*/
class MeterScale
{
public:
    static constexpr std::size_t numTicks = 8;
    static constexpr std::array<int, numTicks> tickLevels { 0, -1, -3, -6, -12, -24, -40, -60 };

    MeterScale (int meterHeight, float uiScale);

    [[nodiscard]] int getTickRow (std::size_t tick) const { return tickRows[tick]; }
    [[nodiscard]] int getZeroRow() const { return tickRows.front(); }

    [[nodiscard]] bool isTickRow (int row) const;

    /** The row at which a bar of no height starts. */
    [[nodiscard]] int getBottomRow() const { return height - ((height - tickRows.back()) & 1); }

    /** For a finite level. Beyond the ends of the scale the row lies outside the meter. */
    [[nodiscard]] int getRowOf (float decibels) const;

private:
    std::array<int, numTicks> tickRows {};
    int height;
};
