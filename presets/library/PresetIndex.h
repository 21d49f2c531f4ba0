#pragma once

#include "presets/format/Preset.h"
#include "presets/library/NameColumn.h"
#include "presets/library/TextColumn.h"

#include <optional>
#include <unordered_set>

/** Positions in a PresetIndex. */
using PresetRows = std::vector<size_t>;

/** A yes or a no for each row of a PresetIndex. */
using RowMarks = std::vector<bool>;

using HashSet = std::unordered_set<juce::String>;

/** A library as a table, one row for each preset, with every key that filtering, sorting and
    grouping need. All the work on texts is done once, when it is built. */
struct PresetIndex
{
    static constexpr const char* noCategory = "no category";
    static constexpr const char* unknownAuthor = "unknown";

    PresetIndex() = default;
    PresetIndex (PresetList, const juce::File& root);

    [[nodiscard]] size_t size() const { return presets.size(); }
    [[nodiscard]] PresetList presetsAt (const PresetRows&) const;

    /** The first row of the file, by the framework's comparison of files. Linear. */
    [[nodiscard]] std::optional<size_t> rowOf (const juce::File&) const;

    /** Takes the row of the preset's file out, if there is one, and adds the preset at the end:
        the index is then the one that building it from that list gives. Linear in the size. */
    void addOrReplace (const std::shared_ptr<Preset>&, const juce::File& root);

    /** For each row, whether its hash is one of these. */
    [[nodiscard]] RowMarks mark (const HashSet&) const;

    PresetList presets;

    /** Relative to the root, with a separator at the end; empty for the root itself. */
    TextColumn folders;

    /** Every text that a search looks at, case-folded, with zero bytes between them. */
    TextColumn searchTexts;

    /** An empty name ranks last. */
    NameColumn names, categories, authors, banks;

    /** With "no category", "unknown" and "no bank" for an empty name; these rank last. */
    NameColumn categoryGroups, authorGroups, bankGroups;

    /** The tags of all rows, one row after the other; `firstTag` has an extra entry for the end. */
    NameColumn tags;
    std::vector<size_t> firstTag { 0 };

    PresetRows rowsByName;
    std::unordered_multimap<juce::String, size_t> rowsOfHash;

private:
    void erase (size_t row);
    void sortByName();
};

/** Moves the marked rows to the front and keeps the order otherwise. */
[[nodiscard]] PresetRows markedFirst (PresetRows, const RowMarks& marks);
