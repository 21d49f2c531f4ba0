/*
 * Turns chip widths into rectangles without touching any component. When wrapping, rows are filled
 * greedily, and each finished row is handed to appendRow(), which places it below the earlier ones
 * by growing the layout's height. The rectangles come out in the order of the widths, one for
 * each.
 */
#include "browser/widgets/TagLayout.h"

#include <numeric>

namespace
{
enum class RowFit
{
    stretched,
    centred
};

void appendRow (
    TagLayout& layout, const std::vector<float>& row, RowFit fit, float chipHeight, float gap)
{
    if (row.empty())
        return;

    // With a width of 200, a gap of 5 and chips of 80 and 60, 195 is available for a sum of 140.
    // Each chip grows by about 1.39, to 111.4 and 83.6, which with the gap fills the 200.
    const auto sum = std::accumulate (row.begin(), row.end(), 0.0f);
    const auto available =
        static_cast<float> (layout.width) - static_cast<float> (row.size() - 1) * gap;
    const auto stretch = fit == RowFit::stretched && sum > 0.0f ? available / sum : 1.0f;
    const auto top = static_cast<float> (layout.height);
    auto x = fit == RowFit::centred ? (available - sum) / 2.0f : 0.0f;

    for (const auto width : row)
    {
        layout.chips.push_back (
            juce::Rectangle { x, top, width * stretch, chipHeight }.toNearestIntEdges());
        x += width * stretch + gap;
    }

    // The height includes a gap below the row, so the next one can start right there: chips 18
    // high with a gap of 5 have their tops at 0, 23 and 46.
    layout.height = static_cast<int> (top + gap + chipHeight);
}
} // namespace

TagLayout
TagLayout::inRows (const std::vector<float>& widths, float chipHeight, float gap, int bagWidth)
{
    TagLayout layout;
    layout.width = bagWidth;

    const auto full = static_cast<float> (bagWidth);
    const auto half = full / 2.0f;
    std::vector<float> row;
    auto filled = 0.0f;

    for (const auto wanted : widths)
    {
        // In a bag of 200 with a gap of 5, a first chip that wants 150 gets 95, which leaves room
        // for a second. After a first chip of 40, filled is 45, so the next may take up to 155.
        const auto allowed = ! row.empty() && filled < half ? full - filled : half - gap;
        const auto chipWidth = std::max (0.0f, std::min (wanted, allowed));

        if (! row.empty() && chipWidth > full - filled)
        {
            appendRow (layout, row, RowFit::stretched, chipHeight, gap);
            row.clear();
            filled = 0.0f;
        }

        row.push_back (chipWidth);
        filled += chipWidth + gap;
    }

    appendRow (layout, row, RowFit::centred, chipHeight, gap);
    return layout;
}

TagLayout TagLayout::inOneRow (const std::vector<float>& widths,
                               size_t numCentred,
                               float chipHeight,
                               float gap,
                               juce::Rectangle<int> bag)
{
    const auto wholeGap = static_cast<int> (gap);
    auto centredWidth = 0;

    for (size_t i = 0; i < numCentred; ++i)
        centredWidth += static_cast<int> (widths[i]) + (i > 0 ? wholeGap : 0);

    TagLayout layout;
    layout.height = bag.getHeight();
    // Chips of 60 and 50 with a gap of 5 need 115, so in a bag of 200 they start at 42. A row that
    // is too long starts at 0 and makes the content wider than the bag.
    auto x = std::max (0, (bag.getWidth() - centredWidth) / 2);

    for (const auto wanted : widths)
    {
        layout.chips.emplace_back (x, 0, static_cast<int> (wanted), static_cast<int> (chipHeight));
        layout.width = layout.chips.back().getRight();
        x = layout.width + wholeGap;
    }

    return layout;
}
