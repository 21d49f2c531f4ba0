#pragma once

#include "presets/library/VerdantinePresetManager.h"

/** Builds the menu of the whole library and remembers what each of its items stands for.

    It holds no pointer into the manager's lists, so those may change while the menu is open.
    Message thread only.
*/
class PresetMenu
{
public:
    PresetMenu (VerdantinePresetManager&, float scaleFactor);

    [[nodiscard]] juce::PopupMenu build();

    /** Loads the item's preset and makes its list the one that the arrows walk. Ignores an
        identifier that is no preset's, such as the 0 of a dismissed menu. */
    void choose (int itemId) const;

private:
    using Branch = PresetTree::Location::Branch;

    struct Entry
    {
        size_t listIndex;
        std::shared_ptr<Preset> preset;
    };

    void addList (juce::PopupMenu&,
                  const juce::String& name,
                  const PresetList&,
                  PresetTree::Location,
                  const juce::Path& icon);
    void addGroups (juce::PopupMenu&,
                    const std::vector<PresetGroup>&,
                    Branch,
                    const juce::String& bankOrAuthor);
    void addNestedGroups (juce::PopupMenu&,
                          const std::vector<NestedPresetGroup>&,
                          Branch,
                          const juce::String& placeholder,
                          const juce::Path& icon);
    void addSeparator (juce::PopupMenu&) const;

    VerdantinePresetManager& manager;
    float scale;
    std::vector<PresetTree::Location> lists;

    /** An item's identifier is its position here plus one. */
    std::vector<Entry> entries;
};
