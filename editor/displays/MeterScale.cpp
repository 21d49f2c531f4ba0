/*
 * Maps dB levels to pixel rows by linear interpolation between eight unevenly spaced ticks. The
 * constructor places the ticks for one height and scale, and getRowOf() then works from the two
 * that enclose a level.
 */
#include "editor/displays/MeterScale.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float headerHeight = 12.0f * 3.2f;
constexpr float levelAtBottom = -64.0f;

/** How far each tick lies below the header, in fortieths of the space there. */
constexpr std::array<float, MeterScale::numTicks> tickFortieths { 0, 3, 7, 12, 19, 26, 33, 37 };

int roundUpToEven (int rows)
{
    return rows + (rows & 1);
}
} // namespace

MeterScale::MeterScale (int meterHeight, float uiScale) : height (meterHeight)
{
    const auto header = headerHeight * uiScale;
    const auto zeroRow = static_cast<int> (std::lrint (header));
    tickRows.front() = zeroRow;

    for (std::size_t i = 1; i < numTicks; ++i)
    {
        const auto row =
            tickFortieths[i] * 0.025f * (static_cast<float> (height) - header) + header;
        // At height 200 and scale 1 the -12 dB tick falls on row 115, 77 below row 38, and moves
        // to 116.
        tickRows[i] = zeroRow + roundUpToEven (static_cast<int> (row) - zeroRow);
    }
}

bool MeterScale::isTickRow (int row) const
{
    return std::ranges::find (tickRows, row) != tickRows.end();
}

int MeterScale::getRowOf (float decibels) const
{
    // At height 200, -9 dB lies halfway from -6 (row 86) to -12 (row 116): 15 rows, rounded to 16,
    // give row 102. Above 0 dB the first interval's slope continues upwards.
    std::size_t upper = 0;

    while (upper + 1 < numTicks && decibels < static_cast<float> (tickLevels[upper + 1]))
        ++upper;

    const auto belowLastTick = upper + 1 == numTicks;
    const auto upperLevel = static_cast<float> (tickLevels[upper]);
    const auto lowerLevel =
        belowLastTick ? levelAtBottom : static_cast<float> (tickLevels[upper + 1]);
    const auto span = (belowLastTick ? height : tickRows[upper + 1]) - tickRows[upper];
    const auto fraction = (upperLevel - decibels) / (upperLevel - lowerLevel);

    return tickRows[upper]
           + roundUpToEven (static_cast<int> (static_cast<float> (span) * fraction));
}
