#include "presets/library/NameColumn.h"

#include <algorithm>
#include <numeric>

NameColumn::NameColumn (std::vector<juce::String> allNames, const juce::String& lastName)
    : names (std::move (allNames))
{
    using Entry = decltype (rankOfName)::value_type;
    std::vector<Entry*> distinct;
    std::vector<const Entry*> entryAt;
    entryAt.reserve (names.size());

    for (const auto& name : names)
    {
        const auto [entry, isNew] = rankOfName.try_emplace (foldCase (name));
        entryAt.push_back (&*entry);

        if (isNew)
            distinct.push_back (&*entry);
    }

    // The natural order is not transitive for every odd name. A merge sort survives that, where
    // std::sort may run off the end.
    std::ranges::stable_sort (distinct, [] (const Entry* a, const Entry* b)
                              { return a->first.compareNatural (b->first, true) < 0; });

    std::ranges::stable_partition (distinct, [last = foldCase (lastName)] (const Entry* entry)
                                   { return entry->first != last; });

    for (Rank rank = 0; rank < distinct.size(); ++rank)
        distinct[rank]->second = rank;

    ranks.reserve (names.size());

    for (const auto* entry : entryAt)
        ranks.push_back (entry->second);
}

std::optional<NameColumn::Rank> NameColumn::find (const juce::String& name) const
{
    const auto entry = rankOfName.find (foldCase (name));
    return entry != rankOfName.end() ? std::optional (entry->second) : std::nullopt;
}

std::vector<size_t> NameColumn::sortByRank (const std::vector<size_t>& positions) const
{
    std::vector<size_t> nextPlace (countRanks() + 1);

    for (const auto position : positions)
        ++nextPlace[ranks[position] + 1];

    std::partial_sum (nextPlace.begin(), nextPlace.end(), nextPlace.begin());
    std::vector<size_t> sorted (positions.size());

    for (const auto position : positions)
        sorted[nextPlace[ranks[position]]++] = position;

    return sorted;
}
