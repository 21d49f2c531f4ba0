#pragma once

#include "presets/format/PresetPaths.h"

#include <atomic>
#include <vector>

/** Folders of the preset root whose files are never listed, besides the default preset's. */
inline constexpr const char* unusedPresetsFolderName = "Unused Presets";

/** The preset files under a root, by their paths from it. */
struct PresetFileListing
{
    std::vector<juce::String> paths;

    /** A link led nowhere, or a folder could not be listed, the root itself included: presets
        behind them may still be there. */
    bool missedSome = false;
};

/** Every preset file that belongs in the library, each once. Opens none of them.

    Links are followed, but into no folder twice, nor into one that holds the root. A name that
    is no text is passed over. Once the flag is set the walk ends with what it has.
*/
[[nodiscard]] PresetFileListing listPresetFiles (const juce::File& root,
                                                 const std::atomic<bool>& cancelled);

/** The paths alone. */
[[nodiscard]] std::vector<juce::String> findPresetFiles (const juce::File& root,
                                                         const std::atomic<bool>& cancelled);

/** Whether a walk that meets a file at this relative path lists it. */
[[nodiscard]] bool isListedPresetPath (const juce::String& relativePath);

/** A hash of the paths alone: it changes when a preset comes, goes or moves, not when it is
    edited. Caches hold it, so it must never change. */
[[nodiscard]] juce::String computeRootHash (const std::vector<juce::String>& relativePaths);

/** The same for paths in UTF-8. */
[[nodiscard]] juce::String computeRootHash (std::vector<std::string> relativePaths);

/** The root hash of the files that are in the folder now. */
[[nodiscard]] juce::String computeRootHash (const juce::File& root);
