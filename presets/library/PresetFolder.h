#pragma once

#include "presets/format/PresetPaths.h"

#include <atomic>
#include <vector>

/** Folders of the preset root whose files are never listed, besides the default preset's. */
inline constexpr const char* unusedPresetsFolderName = "Unused Presets";

/** The relative path of every preset file that belongs in the library. Opens none of them.

    Links are followed, except into a folder that the walk is already inside. Once the flag is set
    the walk ends with what it has.
*/
[[nodiscard]] std::vector<juce::String> findPresetFiles (const juce::File& root,
                                                         const std::atomic<bool>& cancelled);

/** A hash of the paths alone: it changes when a preset comes, goes or moves, not when it is
    edited. Caches hold it, so it must never change. */
[[nodiscard]] juce::String computeRootHash (const std::vector<juce::String>& relativePaths);

/** The root hash of the files that are in the folder now. */
[[nodiscard]] juce::String computeRootHash (const juce::File& root);
