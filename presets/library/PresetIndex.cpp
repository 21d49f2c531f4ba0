#include "presets/library/PresetIndex.h"

#include "presets/format/PresetPaths.h"
#include "presets/library/PresetBank.h"

#include <algorithm>
#include <numeric>

namespace
{
NameColumn withCatchAll (std::vector<juce::String> names, const juce::String& catchAll)
{
    std::ranges::replace (names, juce::String(), catchAll);
    return NameColumn (std::move (names), catchAll);
}

std::string makeSearchText (const Preset& preset, const juce::String& firstPathComponent)
{
    std::string text;

    const auto append = [&text] (const juce::String& field)
    {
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
} // namespace

PresetIndex::PresetIndex (PresetList library, const juce::File& root)
    : presets (std::move (library))
{
    std::vector<juce::String> allNames, allCategories, allAuthors, allBanks, allTags;

    for (const auto& preset : presets)
    {
        const auto path = relativePathOf (preset->getFile(), root);
        const auto bank = bankNameOf (path);

        rowsOfHash.emplace (preset->getHash(), allNames.size());
        folders.add (folderOf (path.toRawUTF8()));
        searchTexts.add (makeSearchText (*preset, bank.isEmpty() ? path : bank));
        allNames.push_back (preset->getName());
        allCategories.push_back (preset->getCategory());
        allAuthors.push_back (preset->getAuthor());
        allBanks.push_back (bank);
        allTags.insert (allTags.end(), preset->getTags().begin(), preset->getTags().end());
        firstTag.push_back (allTags.size());
    }

    categoryGroups = withCatchAll (allCategories, noCategory);
    authorGroups = withCatchAll (allAuthors, unknownAuthor);
    bankGroups = withCatchAll (allBanks, PresetBank::rootName);
    names = NameColumn (std::move (allNames));
    categories = NameColumn (std::move (allCategories));
    authors = NameColumn (std::move (allAuthors));
    banks = NameColumn (std::move (allBanks));
    tags = NameColumn (std::move (allTags));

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

    for (const auto& hash : marked)
        for (auto [entry, end] = rowsOfHash.equal_range (hash); entry != end; ++entry)
            marks[entry->second] = true;

    return marks;
}

PresetRows markedFirst (PresetRows rows, const RowMarks& marks)
{
    std::stable_partition (rows.begin(), rows.end(), [&marks] (size_t row) { return marks[row]; });
    return rows;
}
