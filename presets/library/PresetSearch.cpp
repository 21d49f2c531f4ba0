/*
 * Filters the index in one pass over its rows, counting at the same time how many presets stand
 * behind each category, author and tag, and sorts rows by the ranks of their names. `FolderTest`
 * and `FacetCounter` prepare the filter once, so that the pass compares ranks and ready-made
 * texts. A `FacetCounter` both tests rows against the chosen names and counts them, and gives up
 * its facets at the end. Rows are positions in the index, so results and favourite marks hold for
 * the index they were made with.
 */
#include "presets/library/PresetSearch.h"

#include "presets/library/PresetBank.h"

#include <algorithm>

namespace
{
/** Whether a filter selects the presets of a folder. */
class FolderTest
{
public:
    explicit FolderTest (const PresetFilter& filter)
        : includeSubfolders (filter.includeSubfolders),
          selectsRootBank (filter.prefix == PresetBank::rootName)
    {
        const juce::String separatorText (juce::File::getSeparatorString());

        // Ending the key in exactly one separator keeps "Bass" from taking in "Bassline/", and
        // makes "Bass" and "Bass/" the same filter. Without a prefix the key stays empty, which
        // passes every folder if subfolders count and otherwise just the root.
        if (filter.prefix.isNotEmpty())
            key = (filter.prefix.trimCharactersAtEnd (separatorText) + separatorText).toStdString();
    }

    [[nodiscard]] bool passes (std::string_view folder) const
    {
        // Presets directly in the root have an empty folder, which a key made from the root bank's
        // name can never match.
        if (selectsRootBank && folder.empty())
            return true;

        return includeSubfolders ? folder.starts_with (key) : folder == key;
    }

private:
    bool includeSubfolders, selectsRootBank;
    std::string key;
};

/** Counts the names of one column, and knows which of them the filter asks for. */
class FacetCounter
{
public:
    // Puts the chosen names first among the facets, in the filter's order, so they appear even
    // when no preset has them.
    FacetCounter (const NameColumn& names, const juce::StringArray& chosenNames)
        : column (names),
          placeOfRank (names.countRanks())
    {
        for (const auto& name : chosenNames)
        {
            const auto rank = column.find (name);
            // A name that the column lacks has no rank but is kept, so that `findsChosenAt` fails
            // on it rather than ignoring it.
            chosenRanks.push_back (rank);

            // If two chosen names share a rank, the first one's facet receives the counts.
            if (rank.has_value() && ! placeOfRank[*rank].has_value())
                placeOfRank[*rank] = facets.size();

            facets.push_back ({ name });
        }
    }

    /** Whether every chosen name occurs at a position from `first` up to, but without, `end`. */
    [[nodiscard]] bool findsChosenAt (size_t first, size_t end) const
    {
        for (const auto& chosen : chosenRanks)
        {
            auto position = first;

            // An absent rank equals none in the column, so the search for it runs to the end and
            // fails. With nothing chosen the outer loop is skipped and any range passes, even an
            // empty one.
            while (position < end && column.rankAt (position) != chosen)
                ++position;

            if (position == end)
                return false;
        }

        return true;
    }

    void count (size_t position, bool isMatching)
    {
        // A reference, so that the place given to a new name below is remembered for its next
        // occurrence.
        auto& place = placeOfRank[column.rankAt (position)];

        if (! place.has_value())
        {
            place = facets.size();
            facets.push_back ({ column.nameAt (position) });
        }

        // The total grows whatever the filter says; `matching` depends on what the caller counts
        // as a match.
        ++facets[*place].total;
        facets[*place].matching += isMatching ? 1 : 0;
    }

    // Moves the facets out while `placeOfRank` still points into them, so nothing may be counted
    // afterwards.
    [[nodiscard]] std::vector<FilterFacet> takeFacets() { return std::move (facets); }

private:
    const NameColumn& column;
    std::vector<std::optional<NameColumn::Rank>> chosenRanks;
    std::vector<std::optional<size_t>> placeOfRank;
    std::vector<FilterFacet> facets;
};

juce::StringArray listUnlessEmpty (const juce::String& name)
{
    // No choice has to become an empty list: a list holding an empty name would ask for presets
    // without a category or author.
    return name.isEmpty() ? juce::StringArray() : juce::StringArray (name);
}

const NameColumn& keysOf (const PresetIndex& index, SortColumn column)
{
    switch (column)
    {
        case SortColumn::Category: return index.categories;
        case SortColumn::Author: return index.authors;
        case SortColumn::Bank: return index.banks;
        case SortColumn::Name: break;
    }

    return index.names;
}
} // namespace

SearchResult
searchPresets (const PresetIndex& index, const PresetFilter& filter, const RowMarks& isFavourite)
{
    // Folded like the search texts it is compared with. An empty phrase is found in any text, so
    // it filters nothing out.
    const auto phrase = foldCase (filter.phrase);
    const FolderTest folder (filter);
    FacetCounter categories (index.categories, listUnlessEmpty (filter.category));
    FacetCounter authors (index.authors, listUnlessEmpty (filter.author));
    FacetCounter tags (index.tags, filter.tags);
    // The rank of the empty name, or nothing if every preset has a category; in that case the
    // comparison in the loop lets all rows be counted.
    const auto noCategory = index.categories.find ({});
    const auto noAuthor = index.authors.find ({});
    PresetRows rows;

    for (size_t row = 0; row < index.size(); ++row)
    {
        const auto firstTag = index.firstTag[row];
        const auto endOfTags = index.firstTag[row + 1];
        // Kept apart from the other tests because each facet leaves out its own. With "Bass"
        // chosen, a "Lead" preset that passes the rest is not in the result, yet counts as
        // matching under "Lead".
        const auto hasCategory = categories.findsChosenAt (row, row + 1);
        const auto hasAuthor = authors.findsChosenAt (row, row + 1);
        const auto passesTheRest = (! filter.favouritesOnly || isFavourite[row])
                                   && tags.findsChosenAt (firstTag, endOfTags)
                                   && folder.passes (index.folders[row])
                                   && index.searchTexts[row].find (phrase) != std::string::npos;
        const auto passes = passesTheRest && hasCategory && hasAuthor;

        if (passes)
            rows.push_back (row);

        // Choosing another category or author replaces the chosen one, whereas tags add up.
        if (index.categories.rankAt (row) != noCategory)
            categories.count (row, passesTheRest && hasAuthor);

        if (index.authors.rankAt (row) != noAuthor)
            authors.count (row, passesTheRest && hasCategory);

        for (auto position = firstTag; position < endOfTags; ++position)
            tags.count (position, passes);
    }

    return { std::move (rows), categories.takeFacets(), authors.takeFacets(), tags.takeFacets() };
}

PresetRows sortPresets (const PresetIndex& index,
                        const PresetRows& rows,
                        SortOrder order,
                        const RowMarks& isFavourite)
{
    // The name goes first because the pass by the chosen column leaves equal keys in the order it
    // finds them.
    auto sorted = index.names.sortByRank (rows);

    if (order.column != SortColumn::Name)
        sorted = keysOf (index, order.column).sortByRank (sorted);

    if (order.descending)
        std::ranges::reverse (sorted);

    // Comes after the reversal, or descending order would send the favourites to the end.
    if (order.favouritesFirst)
        return markedFirst (std::move (sorted), isFavourite);

    return sorted;
}
