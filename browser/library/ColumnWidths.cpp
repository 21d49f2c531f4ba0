/*
 * Works out starting widths for the columns and converts widths to and from comma-separated text.
 */
#include "browser/library/ColumnWidths.h"

namespace
{
constexpr int heartWidth = 30;
constexpr int pageWidth = 900;
} // namespace

ColumnWidths columns::fitting (int listWidth)
{
    // For a list 900 wide, rest is 870 and the columns get 348, 174, 174 and 174.
    const auto fifths = [rest = std::max (0, listWidth - heartWidth)] (int n)
    { return rest * n / 5; };
    return { heartWidth, fifths (2), fifths (1), fifths (1), fifths (1) };
}

std::optional<ColumnWidths> columns::fromText (const juce::String& text)
{
    const auto pieces = juce::StringArray::fromTokens (text, ",", "\"");
    ColumnWidths widths;
    auto left = 0;

    for (int i = 0; i < count; ++i)
    {
        const auto width = pieces[i].getLargeIntValue();

        // left is where this column begins. Both limits are checked before the cast, so the width
        // and the sum fit an int.
        if (width < 0 || width > pageWidth || left > pageWidth)
            return std::nullopt;

        left += widths.emplace_back (static_cast<int> (width));
    }

    return widths;
}

juce::String columns::toText (const ColumnWidths& widths)
{
    juce::StringArray pieces;

    for (const auto width : widths)
        pieces.add (juce::String (width));

    return pieces.joinIntoString (",");
}
