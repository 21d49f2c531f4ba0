/*
 * Turns the numbered rows of a PresetIndex into the lists and groups of the preset menu.
 * buildPresetTree() first puts the rows in name order with the favourites in front, and the
 * unfiltered lists and the groups are then cut from that one sequence. Grouping works on ranks:
 * rows are sorted by a column's rank and split where it changes, once for categories and twice for
 * categories inside a bank or an author. listInMenuOrder() gives the filter's results the same
 * order, and can be called alone when only they have changed.
 */
#include "presets/library/PresetTreeBuilder.h"

#include "presets/library/FeaturedNames.h"
#include "presets/library/PresetBank.h"

#include <algorithm>

namespace
{
/** Calls `addGroup (name, rows)` for each name of the column that the rows have, in order. */
void forEachGroup (const NameColumn& column, const PresetRows& rows, const auto& addGroup)
{
    // Equal ranks become neighbours here, which the splitting below relies on.
    const auto sorted = column.sortByRank (rows);

    for (auto first = sorted.begin(); first != sorted.end();)
    {
        // The row at `first` matches its own rank, so a group holds at least one row and the loop
        // moves on. Sorted rows 7, 4, 9 with ranks 0, 2, 2 give the groups {7} and {4, 9}, the
        // second named after row 4.
        const auto last = std::find_if (first, sorted.end(),
                                        [&column, rank = column.rankAt (*first)] (size_t row)
                                        { return column.rankAt (row) != rank; });

        // A group is spelt as the first of its presets in the library spells it.
        addGroup (column.nameAt (*std::min_element (first, last)), PresetRows (first, last));
        first = last;
    }
}

std::vector<PresetGroup> groupByCategory (const PresetIndex& index, const PresetRows& rows)
{
    std::vector<PresetGroup> groups;

    forEachGroup (index.categoryGroups, rows,
                  [&] (const juce::String& name, const PresetRows& members) {
                      groups.push_back ({ name, index.presetsAt (members) });
                  });

    return groups;
}

std::vector<NestedPresetGroup>
nest (const PresetIndex& index, const NameColumn& outerColumn, const PresetRows& rows)
{
    std::vector<NestedPresetGroup> groups;

    forEachGroup (outerColumn, rows,
                  [&] (const juce::String& name, const PresetRows& members) {
                      groups.push_back ({ name, groupByCategory (index, members) });
                  });

    return groups;
}

PresetList presetsWhere (const PresetIndex& index, const PresetRows& rows, const auto& isWanted)
{
    // Copying keeps the order of `rows`, so the favourites still lead in the part that is kept.
    PresetRows wanted;
    std::ranges::copy_if (rows, std::back_inserter (wanted), isWanted);
    return index.presetsAt (wanted);
}
} // namespace

PresetTree buildPresetTree (const PresetIndex& index,
                            const PresetRows& results,
                            const RowMarks& isFavourite,
                            const FeaturedNames& featured)
{
    const auto rows = markedFirst (index.rowsByName, isFavourite);
    const auto userBank = index.banks.find (PresetBank::userName);

    PresetTree tree { .allPresets = index.presetsAt (rows),
                      .favouritePresets =
                          presetsWhere (index, rows, [&] (size_t row) { return isFavourite[row]; }),
                      .filteredPresets = listInMenuOrder (index, results, isFavourite),
                      .userPresets = presetsWhere (
                          index, rows,
                          [&] (size_t row) { return index.banks.rankAt (row) == userBank; }),
                      .byCategory = groupByCategory (index, rows),
                      .byBank = nest (index, index.bankGroups, rows),
                      .byAuthor = nest (index, index.authorGroups, rows) };

    // Moves the featured authors to the front and keeps the order inside both parts: A, B, C with
    // only B featured becomes B, A, C. The group for unknown authors is not moved up, even if the
    // featured names contain its name.
    std::stable_partition (tree.byAuthor.begin(), tree.byAuthor.end(),
                           [&featured] (const NestedPresetGroup& author)
                           {
                               return featured.contains (author.name)
                                      && ! author.name.equalsIgnoreCase (
                                          PresetIndex::unknownAuthor);
                           });

    return tree;
}

PresetList
listInMenuOrder (const PresetIndex& index, const PresetRows& rows, const RowMarks& isFavourite)
{
    // The rows may come in the order of another sort column, so they are put in name order before
    // the favourites are moved ahead.
    return index.presetsAt (markedFirst (index.names.sortByRank (rows), isFavourite));
}
