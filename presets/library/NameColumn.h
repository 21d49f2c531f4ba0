#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <unordered_map>
#include <vector>

/** A list of names, each with its rank in natural order, so that comparing two of them is comparing
    two numbers. Names that differ only in case share a rank, and no others do. Names that the
    natural order holds equal rank in the order in which they first appear.

    Appending and erasing give the ranks that building the column from the resulting list gives,
    for a natural order that is consistent among the names, as it is among every set of names
    found so far.
*/
class NameColumn
{
public:
    using Rank = std::uint32_t;

    NameColumn() = default;

    /** `lastName`, if it occurs, ranks behind all others. */
    explicit NameColumn (std::vector<juce::String> names, const juce::String& lastName = {});

    [[nodiscard]] const juce::String& nameAt (size_t position) const { return names[position]; }
    [[nodiscard]] Rank rankAt (size_t position) const { return ranks[position]; }
    [[nodiscard]] size_t size() const { return names.size(); }

    /** Every rank is below this number. */
    [[nodiscard]] size_t countRanks() const { return rankOfName.size(); }

    [[nodiscard]] std::optional<Rank> find (const juce::String& name) const;

    /** The positions in the order of their names; those of one rank keep their order. Linear. */
    [[nodiscard]] std::vector<size_t> sortByRank (const std::vector<size_t>& positions) const;

    /** Linear in the size, plus a logarithmic search for a name that is new. */
    void append (const juce::String& name);

    /** Removes the names from `first` up to `last`; those behind them move up. Linear. */
    void erase (size_t first, size_t last);

private:
    [[nodiscard]] bool isBefore (Rank, Rank) const;
    [[nodiscard]] std::optional<Rank> lastRank() const;
    void findFirstPositions();
    void renumber (const std::vector<Rank>& newRankOf);
    void reorderTiesOf (Rank);

    std::vector<juce::String> names;
    std::vector<Rank> ranks;
    std::unordered_map<std::string, Rank> rankOfName;

    /** The spelling of `lastName` that all spellings share. */
    std::string lastKey;

    /** For each rank, the position where it first appears. */
    std::vector<size_t> firstPositions;
};

/** The one spelling that all spellings of a name share. */
[[nodiscard]] std::string foldCase (const juce::String& name);
