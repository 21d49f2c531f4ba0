#include "presets/library/NameColumn.h"

#include <algorithm>
#include <numeric>

NameColumn::NameColumn (std::vector<juce::String> allNames, const juce::String& lastName)
    : names (std::move (allNames))
{
    // Until the sort, a name's number is its place among the distinct names as they first appear.
    std::vector<const juce::String*> distinct;
    ranks.reserve (names.size());

    for (const auto& name : names)
    {
        const auto [entry, isNew] =
            rankOfName.try_emplace (foldCase (name), static_cast<Rank> (distinct.size()));
        ranks.push_back (entry->second);

        if (isNew)
            distinct.push_back (&name);
    }

    std::vector<size_t> order (distinct.size());
    std::iota (order.begin(), order.end(), size_t { 0 });

    // The natural order is not transitive for every odd name. A merge sort survives that, where
    // std::sort may run off the end.
    std::ranges::stable_sort (order, [&distinct] (size_t a, size_t b)
                              { return distinct[a]->compareNatural (*distinct[b]) < 0; });
    std::stable_partition (order.begin(), order.end(),
                           [last = find (lastName)] (size_t number) { return number != last; });

    std::vector<Rank> rankOfNumber (order.size());

    for (Rank rank = 0; rank < order.size(); ++rank)
        rankOfNumber[order[rank]] = rank;

    for (auto& number : ranks)
        number = rankOfNumber[number];

    for (auto& [name, number] : rankOfName)
        number = rankOfNumber[number];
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

std::string foldCase (const juce::String& name)
{
    auto bytes = name.toStdString();

    // The framework's conversion is many times slower, so it is kept for the names that need it.
    if (std::ranges::any_of (bytes, [] (unsigned char byte) { return byte > 127; }))
        return name.toUpperCase().toStdString();

    for (auto& byte : bytes)
        if (byte >= 'a' && byte <= 'z')
            byte = static_cast<char> (byte - 'a' + 'A');

    return bytes;
}
