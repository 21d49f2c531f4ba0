#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

/** The widths of the result list's columns at scale 1: heart, name, category, author and bank. */
using ColumnWidths = std::vector<int>;

namespace columns
{
enum Index
{
    heart,
    name,
    category,
    author,
    bank,
    count
};

/** The widths that fill a list of this width until the user chooses others. */
[[nodiscard]] ColumnWidths fitting (int listWidth);

/** What is missing or no number reads as 0. Nothing comes back for widths that no drag can have
    made, which would put a border out of the user's reach. */
[[nodiscard]] std::optional<ColumnWidths> fromText (const juce::String&);

[[nodiscard]] juce::String toText (const ColumnWidths&);
} // namespace columns
