/*
 * Keeps the library as parallel columns in which one position stands for the same preset
 * throughout. The constructor gathers whole lists and turns them into columns, while
 * `addOrReplace` erases the file's old row and appends to the columns; both take their texts from
 * `describe`, so the two ways agree. Tags lie flat in one column, cut into rows by `firstTag`, and
 * `rowsOfHash` leads from a hash back to rows. Both ways end in `sortByName`, since `rowsByName`
 * is derived from the names and goes stale when rows change.
 */
#include "presets/library/PresetIndex.h"

#include "presets/format/PresetPaths.h"
#include "presets/library/PresetBank.h"

#include <algorithm>
#include <numeric>

namespace
{
// Takes its own copy of the names, because the plain columns still need the empty ones. The column
// is told the catch-all as well, so that it can rank that name last.
NameColumn withCatchAll (std::vector<juce::String> names, const juce::String& catchAll)
{
    std::ranges::replace (names, juce::String(), catchAll);
    return NameColumn (std::move (names), catchAll);
}

// Does for one appended name what `withCatchAll` does for a whole list, so an added row falls into
// the same group as it would in a rebuilt index.
juce::String orCatchAll (const juce::String& name, const char* catchAll)
{
    return name.isEmpty() ? juce::String (catchAll) : name;
}

std::string makeSearchText (const Preset& preset, const juce::String& firstPathComponent)
{
    std::string text;

    const auto append = [&text] (const juce::String& field)
    {
        // The zero byte ends each field so that a phrase can't match across two of them: the name
        // "Deep" and the category "Bass" do not answer to "deepbass".
        text += foldCase (field);
        text += '\0';
    };

    append (preset.getName());
    append (preset.getCategory());
    append (preset.getSubcategory());
    append (preset.getAuthor());
    append (firstPathComponent);
    append (preset.getDescription());
    std::ranges::for_each (preset.getTags(), append);
    return text;
}

/** What a row holds besides the preset's own names. */
struct RowTexts
{
    juce::String bank;
    std::string folder, searchText;
};

RowTexts describe (const Preset& preset, const juce::File& root)
{
    const auto path = relativePathOf (preset.getFile(), root);
    auto bank = bankNameOf (path);
    // A preset that is in no bank is found by its relative path instead. This must read `bank`
    // before the next line moves it away.
    auto searchText = makeSearchText (preset, bank.isEmpty() ? path : bank);
    return { std::move (bank), std::string (folderOf (path.toRawUTF8())), std::move (searchText) };
}
} // namespace

PresetIndex::PresetIndex (PresetList library, const juce::File& root)
    : presets (std::move (library))
{
    std::vector<juce::String> allNames, allCategories, allAuthors, allBanks, allTags;

    for (const auto& preset : presets)
    {
        auto [bank, folder, searchText] = describe (*preset, root);

        // `allNames` has not grown yet, so its size is the number of this row; the line must stay
        // ahead of the `push_back` of the name. Presets that share a hash each get an entry.
        rowsOfHash.emplace (preset->getHash(), allNames.size());
        folders.add (folder);
        searchTexts.add (searchText);
        allNames.push_back (preset->getName());
        allCategories.push_back (preset->getCategory());
        allAuthors.push_back (preset->getAuthor());
        allBanks.push_back (std::move (bank));
        allTags.insert (allTags.end(), preset->getTags().begin(), preset->getTags().end());
        // Records where this row's tags end, which is where the next row's begin. Rows with 2, 0
        // and 3 tags give 0, 2, 2, 5, so the middle row has the empty range from 2 to 2.
        firstTag.push_back (allTags.size());
    }

    // The group columns copy these lists, so they have to be built before the moves below empty
    // them.
    categoryGroups = withCatchAll (allCategories, noCategory);
    authorGroups = withCatchAll (allAuthors, unknownAuthor);
    bankGroups = withCatchAll (allBanks, PresetBank::rootName);
    names = NameColumn (std::move (allNames));
    categories = NameColumn (std::move (allCategories));
    authors = NameColumn (std::move (allAuthors));
    banks = NameColumn (std::move (allBanks));
    tags = NameColumn (std::move (allTags));
    sortByName();
}

std::optional<size_t> PresetIndex::rowOf (const juce::File& file) const
{
    const auto isFile = [&file] (const std::shared_ptr<Preset>& preset)
    { return preset->getFile() == file; };

    // Where case counts, that comparison is one of the bytes, which is many times quicker to make.
    const auto hasPath = [path = std::string_view (file.getFullPathName().toRawUTF8())] (
                             const std::shared_ptr<Preset>& preset)
    { return std::string_view (preset->getFile().getFullPathName().toRawUTF8()) == path; };

    const auto found = juce::File::areFileNamesCaseSensitive()
                           ? std::ranges::find_if (presets, hasPath)
                           : std::ranges::find_if (presets, isFile);

    return found != presets.end() ? std::optional (static_cast<size_t> (found - presets.begin()))
                                  : std::nullopt;
}

void PresetIndex::addOrReplace (const std::shared_ptr<Preset>& preset, const juce::File& root)
{
    // The old row goes first, so that `size()` below is already the number of the new last row.
    if (const auto row = rowOf (preset->getFile()))
        erase (*row);

    const auto [bank, folder, searchText] = describe (*preset, root);

    // Has to run before `presets` grows, since `size()` counts that list.
    rowsOfHash.emplace (preset->getHash(), size());
    presets.push_back (preset);
    folders.add (folder);
    searchTexts.add (searchText);
    names.append (preset->getName());
    categories.append (preset->getCategory());
    categoryGroups.append (orCatchAll (preset->getCategory(), noCategory));
    authors.append (preset->getAuthor());
    authorGroups.append (orCatchAll (preset->getAuthor(), unknownAuthor));
    banks.append (bank);
    bankGroups.append (orCatchAll (bank, PresetBank::rootName));

    for (const auto& tag : preset->getTags())
        tags.append (tag);

    firstTag.push_back (tags.size());
    sortByName();
}

// Takes the row out of each column and moves the later rows down by one. It leaves `rowsByName`
// with the old numbers, so the caller must run `sortByName` afterwards.
void PresetIndex::erase (size_t row)
{
    const auto position = static_cast<std::ptrdiff_t> (row);
    // Read now, because the preset is gone from the list by the time its hash entry is looked up.
    const auto hash = presets[row]->getHash();
    presets.erase (presets.begin() + position);
    folders.erase (row);
    searchTexts.erase (row);

    for (auto* column :
         { &names, &categories, &categoryGroups, &authors, &authorGroups, &banks, &bankGroups })
        column->erase (row, row + 1);

    // The tag range has to be measured while `firstTag` still has both of its ends.
    const auto tagCount = firstTag[row + 1] - firstTag[row];
    tags.erase (firstTag[row], firstTag[row + 1]);
    // Drops the end of the erased row and keeps its start, which now serves the next row. Erasing
    // the first row of 0, 2, 2, 5 leaves 0, 2, 5, and taking its 2 tags off the later entries
    // gives 0, 0, 3.
    firstTag.erase (firstTag.begin() + position + 1);

    for (auto tag = firstTag.begin() + position + 1; tag != firstTag.end(); ++tag)
        *tag -= tagCount;

    // Other presets may share the hash, so the row decides which entry goes. The loop must stop
    // there, since erasing invalidates the iterator it would advance.
    for (auto [entry, end] = rowsOfHash.equal_range (hash); entry != end; ++entry)
        if (entry->second == row)
        {
            rowsOfHash.erase (entry);
            break;
        }

    // Follows the removal above, which still looks for the old row number. Changing the mapped
    // rows in place leaves the keys, and so the map's structure, alone.
    for (auto& [otherHash, otherRow] : rowsOfHash)
        if (otherRow > row)
            --otherRow;
}

void PresetIndex::sortByName()
{
    // Starts from the library's order, 0 up to the last row, and lets the name column rearrange
    // it.
    rowsByName.resize (size());
    std::iota (rowsByName.begin(), rowsByName.end(), size_t { 0 });
    rowsByName = names.sortByRank (rowsByName);
}

PresetList PresetIndex::presetsAt (const PresetRows& rows) const
{
    PresetList list;
    list.reserve (rows.size());

    for (const auto row : rows)
        list.push_back (presets[row]);

    return list;
}

RowMarks PresetIndex::mark (const HashSet& marked) const
{
    RowMarks marks (size());

    // A hash that no row has marks nothing, and one that several rows share marks them all.
    for (const auto& hash : marked)
        for (auto [entry, end] = rowsOfHash.equal_range (hash); entry != end; ++entry)
            marks[entry->second] = true;

    return marks;
}

// `marks` is indexed by row number, not by place in `rows`, so it must cover the whole index even
// when `rows` is a small selection.
PresetRows markedFirst (PresetRows rows, const RowMarks& marks)
{
    std::stable_partition (rows.begin(), rows.end(), [&marks] (size_t row) { return marks[row]; });
    return rows;
}
