#pragma once

#include <juce_core/juce_core.h>

/** What a preset must be like to be listed. An empty text or list asks for nothing. */
struct PresetFilter
{
    /** A folder relative to the preset root; in practice the name of a bank. */
    juce::String prefix {};
    bool includeSubfolders = true;
    juce::String phrase {};
    juce::String category {};
    juce::String author {};
    juce::StringArray tags {};
    bool favouritesOnly = false;

    /** What the text lacks, or all of it if it is no JSON object, keeps its default. */
    [[nodiscard]] static PresetFilter fromJson (const juce::String&);
    [[nodiscard]] juce::String toJson() const;

    [[nodiscard]] bool operator== (const PresetFilter&) const = default;
};

/** One category, author or tag that the user can filter by. */
struct FilterFacet
{
    juce::String name;

    /** How many presets of the library carry it. */
    int total = 0;

    /** How many would be listed if it were chosen. */
    int matching = 0;

    [[nodiscard]] bool operator== (const FilterFacet&) const = default;
};
