#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <unordered_map>
#include <vector>

/** A list of names, each with its rank in natural order, so that comparing two of them is comparing
    two numbers. Names that differ only in case share a rank, and no others do. */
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

private:
    std::vector<juce::String> names;
    std::vector<Rank> ranks;
    std::unordered_map<std::string, Rank> rankOfName;
};

/** The one spelling that all spellings of a name share. */
[[nodiscard]] std::string foldCase (const juce::String& name);
