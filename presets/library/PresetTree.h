#pragma once

#include "presets/format/Preset.h"

#include <optional>

struct PresetGroup
{
    juce::String name;
    PresetList presets;
};

struct NestedPresetGroup
{
    juce::String name;
    std::vector<PresetGroup> groups;
};

/** The library as the preset menu shows it. In every list the favourites lead, then the names
    decide. */
struct PresetTree
{
    PresetList allPresets;
    PresetList favouritePresets;
    PresetList filteredPresets;
    PresetList userPresets;
    std::vector<PresetGroup> byCategory;
    std::vector<NestedPresetGroup> byBank;
    std::vector<NestedPresetGroup> byAuthor;

    /** Names one list of the tree. Unlike a pointer into a group, it outlives a rebuild. */
    struct Location
    {
        enum class Branch
        {
            all,
            favourites,
            filtered,
            user,
            category,
            bank,
            author
        };

        Branch branch = Branch::all;
        juce::String bankOrAuthor {};
        juce::String category {};
    };

    /** Nothing if the pointer is not to one of this tree's lists. */
    [[nodiscard]] std::optional<Location> locate (const PresetList*) const;

    /** Null if the group no longer exists. */
    [[nodiscard]] const PresetList* find (const Location&) const;
};
