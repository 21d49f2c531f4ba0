/*
 * Turns the preset tree into a popup menu, and a picked item identifier back into a preset and the
 * list it was picked from. build() walks the tree under the manager's state lock; each list,
 * nested or not, ends in addList(), which appends one location to `lists` and one entry per preset
 * to `entries`. choose() reads both vectors, so it must be called on the object that built the
 * menu. build() appends without clearing, so identifiers keep counting up if it runs again.
 */
#include "browser/bar/PresetMenu.h"

#include "browser/bar/PresetMenuItems.h"
#include "browser/widgets/Placeholders.h"

namespace
{
// Not 0, which a popup menu returns when dismissed, and below 1, so that choose() turns it down.
constexpr int separatorId = -1;

void addSubmenu (juce::PopupMenu& parent,
                 juce::PopupMenu submenu,
                 const VerdantinePresetList::SubmenuItem::Title& title,
                 const juce::Path& icon,
                 float scale)
{
    juce::PopupMenu::Item item (title.name);
    // The row only opens its submenu and can't be picked itself, so it takes no identifier from
    // `entries`.
    item.itemID = 0;
    item.subMenu = std::make_unique<juce::PopupMenu> (std::move (submenu));
    item.customComponent =
        std::make_unique<VerdantinePresetList::SubmenuItem> (title, icon, scale).release();
    parent.addItem (std::move (item));
}
} // namespace

PresetMenu::PresetMenu (VerdantinePresetManager& presetManager, float scaleFactor)
    : manager (presetManager),
      scale (scaleFactor)
{
}

juce::PopupMenu PresetMenu::build()
{
    const juce::ScopedLock lock (manager.getStateLock());
    const auto& tree = manager.getPresetTree();

    juce::PopupMenu menu;
    addList (menu, "All", tree.allPresets, { Branch::all }, icons::preset());
    addList (menu, "Favorite", tree.favouritePresets, { Branch::favourites }, icons::heart());
    addList (menu, "Filtered", tree.filteredPresets, { Branch::filtered }, icons::funnel());
    addList (menu, "User", tree.userPresets, { Branch::user }, icons::preset());
    addSeparator (menu);
    addGroups (menu, tree.byCategory, Branch::category, {});
    addNestedGroups (menu, tree.byBank, Branch::bank, placeholders::bank, icons::bank());
    addNestedGroups (menu, tree.byAuthor, Branch::author, placeholders::author, icons::author());
    return menu;
}

void PresetMenu::choose (int itemId) const
{
    // Testing for less than 1 first keeps a negative number from the cast, which would make it
    // huge. With three entries, 1 to 3 pass and -1, 0 and 4 are dropped.
    if (itemId < 1 || static_cast<size_t> (itemId) > entries.size())
        return;

    const auto& entry = entries[static_cast<size_t> (itemId - 1)];

    const juce::ScopedLock lock (manager.getStateLock());
    manager.loadPreset (entry.preset, true, true);
    // Looks the list up anew by its location, as the tree may have changed since build(). The lock
    // covers both the lookup and the use of its result.
    manager.setNavigationList (manager.getPresetTree().find (lists[entry.listIndex]));
}

void PresetMenu::addList (juce::PopupMenu& parent,
                          const juce::String& name,
                          const PresetList& presets,
                          PresetTree::Location location,
                          const juce::Path& icon)
{
    // Compared by address: a preset can sit in several lists, but is marked as current only in the
    // one being navigated.
    const auto isNavigationList = &presets == manager.getNavigationList();
    const auto current = isNavigationList ? manager.getCurrentPreset() : nullptr;
    lists.push_back (std::move (location));

    juce::PopupMenu submenu;

    for (const auto& preset : presets)
    {
        // Pushed before the identifier is taken, which makes that the index plus one. If the first
        // list has three presets, they get 1 to 3, and the second list starts at 4 with a
        // `listIndex` of 1.
        entries.push_back ({ lists.size() - 1, preset });

        juce::PopupMenu::Item item (preset->getName());
        item.itemID = static_cast<int> (entries.size());
        item.customComponent =
            std::make_unique<VerdantinePresetList::Item> (item.text, preset == current,
                                                          manager.isFavourite (preset), scale)
                .release();
        submenu.addItem (std::move (item));
    }

    addSubmenu (parent, std::move (submenu),
                { name, presets.size(), isNavigationList, name == placeholders::category }, icon,
                scale);
}

void PresetMenu::addGroups (juce::PopupMenu& parent,
                            const std::vector<PresetGroup>& groups,
                            Branch branch,
                            const juce::String& bankOrAuthor)
{
    const auto icon = icons::category();

    for (const auto& group : groups)
        addList (parent, group.name, group.presets, { branch, bankOrAuthor, group.name }, icon);
}

void PresetMenu::addNestedGroups (juce::PopupMenu& parent,
                                  const std::vector<NestedPresetGroup>& nestedGroups,
                                  Branch branch,
                                  const juce::String& placeholder,
                                  const juce::Path& icon)
{
    if (! nestedGroups.empty())
        addSeparator (parent);

    const auto* navigationList = manager.getNavigationList();

    for (const auto& nested : nestedGroups)
    {
        VerdantinePresetList::SubmenuItem::Title title { nested.name, 0, false,
                                                         nested.name == placeholder };

        // The outer row sums its groups, say 3 and 5 presets to 8, and is marked if one of them is
        // the navigation list, so the way to that list shows on both levels.
        for (const auto& group : nested.groups)
        {
            title.numPresets += group.presets.size();
            title.holdsNavigationList |= &group.presets == navigationList;
        }

        juce::PopupMenu submenu;
        addGroups (submenu, nested.groups, branch, nested.name);
        addSubmenu (parent, std::move (submenu), title, icon, scale);
    }
}

void PresetMenu::addSeparator (juce::PopupMenu& menu) const
{
    juce::PopupMenu::Item item;
    item.itemID = separatorId;
    item.customComponent = std::make_unique<VerdantinePresetList::SeparatorItem> (scale).release();
    menu.addItem (std::move (item));
}
