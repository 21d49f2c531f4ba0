#pragma once

#include "presets/library/PresetIndex.h"
#include "presets/library/PresetTree.h"

class FeaturedNames;

/** Arranges a library and the filter's results for the preset menu. Compares no texts. */
[[nodiscard]] PresetTree buildPresetTree (const PresetIndex&,
                                          const PresetRows& results,
                                          const RowMarks& isFavourite,
                                          const FeaturedNames&);

/** The tree's one list that depends on the filter. */
[[nodiscard]] PresetList
listInMenuOrder (const PresetIndex&, const PresetRows&, const RowMarks& isFavourite);
