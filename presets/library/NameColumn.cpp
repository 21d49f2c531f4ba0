/*
 * Gives each distinct case-folded name a dense rank and keeps the ranks right while names are
 * appended and erased. The rank at each position, the rank of each folded name and the first
 * position of each rank describe the same order and must agree after every change. The constructor
 * sorts the distinct names, whereas append() and erase() build a table from old ranks to new ones,
 * which renumber() applies.
 */
#include "presets/library/NameColumn.h"

#include <algorithm>
#include <numeric>
#include <ranges>

NameColumn::NameColumn (std::vector<juce::String> allNames, const juce::String& lastName)
    : names (std::move (allNames)),
      lastKey (foldCase (lastName))
{
    // Until the sort, a name's number is its place among the distinct names as they first appear.
    std::vector<const juce::String*> distinct;
    ranks.reserve (names.size());

    for (const auto& name : names)
    {
        // An existing entry is left alone and returned, so "Bass", "Lead", "BASS" get the numbers
        // 0, 1, 0.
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
    // Moves the last name to the end without disturbing the others. find() still returns
    // provisional numbers here, the same that `order` holds; if it finds nothing, every number
    // differs from it and nothing moves.
    std::stable_partition (order.begin(), order.end(),
                           [last = find (lastName)] (size_t number) { return number != last; });

    // `order` leads from rank to number, and renumber() needs the inverse: { 2, 0, 1 } becomes {
    // 1, 2, 0 }.
    std::vector<Rank> rankOfNumber (order.size());

    for (Rank rank = 0; rank < order.size(); ++rank)
        rankOfNumber[order[rank]] = rank;

    renumber (rankOfNumber);
    findFirstPositions();
}

std::optional<NameColumn::Rank> NameColumn::find (const juce::String& name) const
{
    const auto entry = rankOfName.find (foldCase (name));
    return entry != rankOfName.end() ? std::optional (entry->second) : std::nullopt;
}

std::vector<size_t> NameColumn::sortByRank (const std::vector<size_t>& positions) const
{
    // A counting sort. Each count goes one slot beyond its rank, hence the extra element, so that
    // the sums give the place where each rank starts. Ranks 1, 0, 1 count as { 0, 1, 2 } and sum
    // to { 0, 1, 3 }: rank 0 starts at place 0, rank 1 at place 1.
    std::vector<size_t> nextPlace (countRanks() + 1);

    for (const auto position : positions)
        ++nextPlace[ranks[position] + 1];

    std::partial_sum (nextPlace.begin(), nextPlace.end(), nextPlace.begin());
    std::vector<size_t> sorted (positions.size());

    for (const auto position : positions)
        sorted[nextPlace[ranks[position]]++] = position;

    return sorted;
}

void NameColumn::append (const juce::String& name)
{
    auto key = foldCase (name);
    names.push_back (name);

    if (const auto known = rankOfName.find (key); known != rankOfName.end())
    {
        ranks.push_back (known->second);
        return;
    }

    // A new name appears after all others, so it ranks behind those that it ties with.
    const auto last = lastRank();
    auto rank = static_cast<Rank> (countRanks());

    if (key != lastKey)
    {
        // The last name holds the highest rank whatever its natural order, so it must stay out of
        // the binary search.
        const auto sortedRanks = static_cast<Rank> (last.has_value() ? *last : countRanks());
        const auto position = names.size() - 1;

        // Finds the first rank whose name sorts after the new one; >= also passes over those that
        // tie with it.
        rank = *std::ranges::partition_point (
            std::views::iota (Rank { 0 }, sortedRanks), [this, position] (Rank other)
            { return names[position].compareNatural (names[firstPositions[other]]) >= 0; });
    }

    std::vector<Rank> newRankOf (countRanks());

    // Opens a gap at the new rank: with four ranks and a new rank of 2, the table is { 0, 1, 3, 4
    // }.
    for (Rank other = 0; other < newRankOf.size(); ++other)
        newRankOf[other] = other < rank ? other : other + 1;

    // Must run before the new rank is added to either container, or that would be shifted as well.
    renumber (newRankOf);
    ranks.push_back (rank);
    rankOfName.emplace (std::move (key), rank);
    firstPositions.insert (firstPositions.begin() + rank, names.size() - 1);
}

void NameColumn::erase (size_t first, size_t last)
{
    if (first >= last)
        return;

    std::vector<Rank> erased (ranks.begin() + static_cast<std::ptrdiff_t> (first),
                              ranks.begin() + static_cast<std::ptrdiff_t> (last));
    names.erase (names.begin() + static_cast<std::ptrdiff_t> (first),
                 names.begin() + static_cast<std::ptrdiff_t> (last));
    ranks.erase (ranks.begin() + static_cast<std::ptrdiff_t> (first),
                 ranks.begin() + static_cast<std::ptrdiff_t> (last));

    // countRanks() still includes the names that are about to vanish, as rankOfName is trimmed
    // only further down. These tables are indexed by old ranks and need that size.
    std::vector<bool> remains (countRanks());

    for (const auto rank : ranks)
        remains[rank] = true;

    // Of the names that remain, those whose first place has gone may now rank behind others.
    std::vector<Rank> movedFirst;

    // firstPositions is still that of the list before the erasure, so it can be compared with
    // `first` and `last`.
    for (const auto rank : erased)
        if (remains[rank] && firstPositions[rank] >= first && firstPositions[rank] < last)
            movedFirst.push_back (rank);

    std::vector<Rank> newRankOf (countRanks());
    Rank next = 0;

    // Closes the gaps: if only the middle one of three ranks goes, the table is { 0, 1, 1 }. The
    // entry of a rank that is gone is not used, since its name leaves the map before renumber().
    for (Rank rank = 0; rank < newRankOf.size(); ++rank)
        newRankOf[rank] = remains[rank] ? next++ : next;

    std::erase_if (rankOfName, [&remains] (const auto& entry) { return ! remains[entry.second]; });
    renumber (newRankOf);
    findFirstPositions();

    // Ranks change places only within a group of ties, so a number from the table still leads to
    // the right group after an earlier round, and a repeated one does no harm.
    for (const auto rank : movedFirst)
        reorderTiesOf (newRankOf[rank]);
}

bool NameColumn::isBefore (Rank a, Rank b) const
{
    return names[firstPositions[a]].compareNatural (names[firstPositions[b]]) < 0;
}

std::optional<NameColumn::Rank> NameColumn::lastRank() const
{
    const auto entry = rankOfName.find (lastKey);
    return entry != rankOfName.end() ? std::optional (entry->second) : std::nullopt;
}

void NameColumn::findFirstPositions()
{
    firstPositions.assign (countRanks(), names.size());

    // Runs backwards so that the lowest position of each rank is written last and stays.
    for (auto position = names.size(); position-- > 0;)
        firstPositions[ranks[position]] = position;
}

void NameColumn::renumber (const std::vector<Rank>& newRankOf)
{
    for (auto& rank : ranks)
        rank = newRankOf[rank];

    for (auto& [name, rank] : rankOfName)
        rank = newRankOf[rank];
}

void NameColumn::reorderTiesOf (Rank rank)
{
    // The last name is placed by rule and takes no part in ties.
    if (rank == lastRank())
        return;

    const auto isTie = [this, rank] (Rank other)
    { return other != lastRank() && ! isBefore (other, rank) && ! isBefore (rank, other); };

    // Names that tie have neighbouring ranks, so widening the range in both directions finds the
    // whole group.
    auto first = rank;
    auto end = rank + 1;

    while (first > 0 && isTie (first - 1))
        --first;

    while (end < countRanks() && isTie (end))
        ++end;

    std::vector<Rank> tied (end - first);
    std::iota (tied.begin(), tied.end(), first);
    std::ranges::sort (tied, {}, [this] (Rank tie) { return firstPositions[tie]; });

    std::vector<Rank> newRankOf (countRanks());
    std::iota (newRankOf.begin(), newRankOf.end(), Rank { 0 });

    // Hands the group's ranks out again by first appearance: if ranks 3 and 4 tie and 4 now
    // appears first, they swap.
    for (Rank place = 0; place < tied.size(); ++place)
        newRankOf[tied[place]] = first + place;

    renumber (newRankOf);
    findFirstPositions();
}

std::string foldCase (const juce::String& name)
{
    // In UTF-8, characters beyond ASCII consist of bytes above 127 alone, so a name without such
    // bytes can be folded byte by byte.
    auto bytes = name.toStdString();

    // The framework's conversion is many times slower, so it is kept for the names that need it.
    if (std::ranges::any_of (bytes, [] (unsigned char byte) { return byte > 127; }))
        return name.toUpperCase().toStdString();

    for (auto& byte : bytes)
        if (byte >= 'a' && byte <= 'z')
            byte = static_cast<char> (byte - 'a' + 'A');

    return bytes;
}
