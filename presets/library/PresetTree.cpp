/*
 * Translates between the address of a preset list inside the tree and a location made of a branch
 * and names. `locate` finds the list by its address and describes it; `find` goes the other way by
 * name, so a location taken from one tree can be looked up in another. Both give an empty answer
 * when nothing fits.
 */
#include "presets/library/PresetTree.h"

#include <algorithm>
#include <array>

namespace
{
using Branch = PresetTree::Location::Branch;

// `locate` and `find` both go through this table, so an entry here serves both directions.
constexpr std::array flatLists { std::pair { Branch::all, &PresetTree::allPresets },
                                 std::pair { Branch::favourites, &PresetTree::favouritePresets },
                                 std::pair { Branch::filtered, &PresetTree::filteredPresets },
                                 std::pair { Branch::user, &PresetTree::userPresets } };

// Used by `locate` alone; `find` chooses between the two members itself, so a further nested
// branch needs a change there too.
constexpr std::array nestedLists { std::pair { Branch::bank, &PresetTree::byBank },
                                   std::pair { Branch::author, &PresetTree::byAuthor } };

// Ignores case and takes the first match. The pointer leads into `groups`, so it is good only
// while that vector stays unchanged.
template <typename Group>
const Group* findNamed (const std::vector<Group>& groups, const juce::String& name)
{
    const auto group = std::ranges::find_if (groups, [&name] (const Group& candidate)
                                             { return candidate.name.equalsIgnoreCase (name); });

    return group != groups.end() ? &*group : nullptr;
}

const PresetList* findCategory (const std::vector<PresetGroup>& groups, const juce::String& name)
{
    const auto* group = findNamed (groups, name);
    return group != nullptr ? &group->presets : nullptr;
}
} // namespace

// Compares addresses, not contents: a copy of a list, or a null pointer, has no location.
std::optional<PresetTree::Location> PresetTree::locate (const PresetList* list) const
{
    for (const auto& [branch, member] : flatLists)
        if (list == &(this->*member))
            return Location { branch };

    for (const auto& group : byCategory)
        if (list == &group.presets)
            return Location { Branch::category, {}, group.name };

    for (const auto& [branch, member] : nestedLists)
        for (const auto& outer : this->*member)
            for (const auto& group : outer.groups)
                if (list == &group.presets)
                    return Location { branch, outer.name, group.name };

    return std::nullopt;
}

const PresetList* PresetTree::find (const Location& location) const
{
    for (const auto& [branch, member] : flatLists)
        if (branch == location.branch)
            return &(this->*member);

    if (location.branch == Branch::category)
        return findCategory (byCategory, location.category);

    // Whatever is neither flat, a category nor a bank is looked up among the authors.
    const auto* outer =
        findNamed (location.branch == Branch::bank ? byBank : byAuthor, location.bankOrAuthor);

    return outer != nullptr ? findCategory (outer->groups, location.category) : nullptr;
}
