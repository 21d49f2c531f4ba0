#pragma once

#include "presets/format/Preset.h"

/** The presets of a folder tree, and the root hash that the tree had when they were read. */
struct LibrarySnapshot
{
    PresetList presets;
    juce::String rootHash;
};
