#pragma once

#include "presets/library/PresetFilter.h"
#include "presets/library/PresetIndex.h"
#include "presets/library/SortOrder.h"

struct SearchResult
{
    /** The presets that pass, in the library's order. */
    PresetRows rows;

    /** The filter's own values come first, then the library's as they first appear. */
    std::vector<FilterFacet> categories, authors, tags;
};

/** Linear in the size of the library. */
[[nodiscard]] SearchResult
searchPresets (const PresetIndex&, const PresetFilter&, const RowMarks& isFavourite);

/** Linear too. An empty key counts as the greatest, and the name decides between equal keys. */
[[nodiscard]] PresetRows
sortPresets (const PresetIndex&, const PresetRows&, SortOrder, const RowMarks& isFavourite);
