#pragma once

#include "presets/format/Preset.h"

/** The presets of a folder tree, and the root hash that the tree had when they were read. */
struct LibrarySnapshot
{
    PresetList presets;
    juce::String rootHash;

    /** Whether every preset file in the tree could be read, so that a mark that matches none of
        these presets belongs to one that is gone. */
    bool isComplete = true;

    /** The paths that the root hash was computed from, if they are known. */
    std::vector<juce::String> hashedPaths {};
};
