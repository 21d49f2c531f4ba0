// The browser's view of the library: the filter, its results, their order and the menu's tree.

#include "presets/library/PresetSearch.h"
#include "presets/library/PresetTreeBuilder.h"
#include "presets/library/VerdantinePresetManager.h"

#include <algorithm>

namespace
{
// Saving and restoring must use the same key.
constexpr const char* filterKey = "preset_filters";
} // namespace

PresetFilter VerdantinePresetManager::getFilter() const
{
    const juce::ScopedLock lock (getStateLock());
    return filter;
}

bool VerdantinePresetManager::isFilterEmpty() const
{
    return getFilter() == PresetFilter();
}

// Category, author and tags are cleared in any case, and includeSubfolders returns to its default.
// With clearPhrase true and clearPrefix false, only the prefix survives.
void VerdantinePresetManager::clearFilter (bool clearPhrase, bool clearPrefix)
{
    const juce::ScopedLock lock (getStateLock());
    filter = { .prefix = clearPrefix ? juce::String() : filter.prefix,
               .phrase = clearPhrase ? juce::String() : filter.phrase };
    filterChanged();
}

void VerdantinePresetManager::setSearchPhrase (const juce::String& phrase)
{
    const juce::ScopedLock lock (getStateLock());

    // The new phrase is stored and the old one compared in one step, so an unchanged phrase costs
    // no search. Unlike the names below, a phrase that differs only in case counts as changed.
    if (std::exchange (filter.phrase, phrase) != phrase)
        filterChanged();
}

void VerdantinePresetManager::setCategoryFilter (const juce::String& category)
{
    // Only a reference is formed here. The field is read and written in setFilterName(), once the
    // lock is held.
    setFilterName (filter.category, category);
}

void VerdantinePresetManager::setAuthorFilter (const juce::String& author)
{
    setFilterName (filter.author, author);
}

void VerdantinePresetManager::setFilterName (juce::String& field, const juce::String& name)
{
    const juce::ScopedLock lock (getStateLock());

    // With "Pad" set, "pad" changes nothing, and the stored spelling stays.
    if (field.equalsIgnoreCase (name))
        return;

    field = name;
    filterChanged();
}

void VerdantinePresetManager::setTagsFilter (const juce::StringArray& tags)
{
    const juce::ScopedLock lock (getStateLock());
    filter.tags = tags;
    filterChanged();
}

void VerdantinePresetManager::selectBank (const std::shared_ptr<Bank>& bank)
{
    const juce::ScopedLock lock (getStateLock());
    // Banks are compared as objects, not by name, and `bank` is dereferenced only if it was found,
    // so null ends in the empty prefix.
    const auto isKnown = std::ranges::find (banks, bank) != banks.end();
    const auto prefix = isKnown ? bank->name : juce::String();

    // The same prefix without its subfolders is a narrower filter, so choosing the bank again must
    // still widen it.
    if (filter.prefix == prefix && filter.includeSubfolders)
        return;

    filter.prefix = prefix;
    filter.includeSubfolders = true;
    filterChanged();
}

std::shared_ptr<PresetBank> VerdantinePresetManager::getSelectedBank() const
{
    const juce::ScopedLock lock (getStateLock());
    // The prefix may reach below the bank: with "/" as separator, "Factory/Bass" yields "Factory".
    // Without a separator the whole prefix is the name.
    const auto name =
        filter.prefix.upToFirstOccurrenceOf (juce::File::getSeparatorString(), false, false);
    const auto bank = std::ranges::find_if (banks, [&name] (const auto& candidate)
                                            { return candidate->name.equalsIgnoreCase (name); });

    return bank != banks.end() ? *bank : nullptr;
}

void VerdantinePresetManager::restoreFilterFromProperties()
{
    const juce::ScopedLock lock (getStateLock());
    const auto& properties = owner.getInstanceProperties();

    // Properties that hold no filter leave the present one in force.
    if (! properties.containsKey (filterKey))
        return;

    filter = PresetFilter::fromJson (properties.getValue (filterKey));

    // A prefix whose bank is not in the library is dropped, so that the restored filter covers all
    // banks. The other criteria are kept.
    if (getSelectedBank() == nullptr)
        filter.prefix.clear();

    // Not filterChanged(), which would write the filter back to the properties it has just come
    // from.
    applyFilter();
}

void VerdantinePresetManager::saveFilterToProperties()
{
    owner.getInstanceProperties().setValue (filterKey, getFilter().toJson());
}

void VerdantinePresetManager::filterChanged()
{
    saveFilterToProperties();
    applyFilter();
}

//==================================================================================================
void VerdantinePresetManager::applyFilter()
{
    const juce::ScopedLock lock (getStateLock());

    // The filtered list of the tree follows the menu's order and not the chosen sort column, so it
    // is made from the search's rows by itself.
    search();
    tree.filteredPresets = listInMenuOrder (*library, resultRows, favouriteRows);
    notify (&Listener::filteredPresetsChanged);
    sortResults();
}

// Takes no lock, so the caller must hold it. The rows stay in the search's order until
// sortResults() runs.
void VerdantinePresetManager::search()
{
    auto found = searchPresets (*library, filter, favouriteRows);
    resultRows = std::move (found.rows);
    categoryFacets = std::move (found.categories);
    authorFacets = std::move (found.authors);
    tagFacets = std::move (found.tags);
}

// Reorders the rows already found, without a new search. The tree is left alone, as its order does
// not depend on sortOrder.
void VerdantinePresetManager::sortResults()
{
    resultRows = sortPresets (*library, resultRows, sortOrder, favouriteRows);
    notify (&Listener::filteredPresetsChanged);
}

void VerdantinePresetManager::rebuildTree()
{
    // Pointers to lists of the old tree must not be used after this. The navigation list is kept
    // as a Location for that reason.
    tree = buildPresetTree (*library, resultRows, favouriteRows, *featured);
}

PresetList VerdantinePresetManager::getFilteredPresets() const
{
    const juce::ScopedLock lock (getStateLock());
    return library->presetsAt (resultRows);
}

std::vector<FilterFacet> VerdantinePresetManager::getCategories (bool withGeneric) const
{
    const juce::ScopedLock lock (getStateLock());
    // A copy, so that the added category does not enter the stored facets. Bass and Pad become
    // Bass, Pad and Generic, while a facet spelt "generic" already counts and nothing is added.
    auto categories = categoryFacets;
    const auto isGeneric = [] (const FilterFacet& facet)
    { return facet.name.equalsIgnoreCase (genericCategory); };

    if (withGeneric && std::ranges::none_of (categories, isGeneric))
        categories.push_back ({ genericCategory });

    return categories;
}

std::vector<FilterFacet> VerdantinePresetManager::getAuthors() const
{
    const juce::ScopedLock lock (getStateLock());
    return authorFacets;
}

std::vector<FilterFacet> VerdantinePresetManager::getTags() const
{
    const juce::ScopedLock lock (getStateLock());
    return tagFacets;
}

//==================================================================================================
void VerdantinePresetManager::setSortOrder (SortColumn column, bool descending)
{
    const juce::ScopedLock lock (getStateLock());

    // An unchanged order returns early, without sorting or notifying.
    if (sortOrder.column == column && sortOrder.descending == descending)
        return;

    sortOrder.column = column;
    sortOrder.descending = descending;
    sortResults();
}

void VerdantinePresetManager::setSortFlag (bool favouritesFirst)
{
    const juce::ScopedLock lock (getStateLock());

    // Stores the new flag and sorts only if it differs from the old one.
    if (std::exchange (sortOrder.favouritesFirst, favouritesFirst) != favouritesFirst)
        sortResults();
}

SortColumn VerdantinePresetManager::getSortColumn() const
{
    const juce::ScopedLock lock (getStateLock());
    return sortOrder.column;
}

bool VerdantinePresetManager::isSortDescending() const
{
    const juce::ScopedLock lock (getStateLock());
    return sortOrder.descending;
}

bool VerdantinePresetManager::getSortFlag() const
{
    const juce::ScopedLock lock (getStateLock());
    return sortOrder.favouritesFirst;
}
