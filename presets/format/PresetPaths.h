#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** The file in the preset root that lets a new instance know the library without a scan. */
inline constexpr const char* presetCacheFileName = ".cache";

/** What the preset root keeps for the user beside their presets. */
inline constexpr const char* userBankName = "User";
inline constexpr const char* favouritesFileName = ".favorites";
inline constexpr const char* featuredFileName = ".featured";
inline constexpr const char* defaultPresetFolderName = ".default";

/** Beside the preset root: a copy of a root of the older layout, taken before it was changed. */
inline constexpr const char* legacyBackupFolderName = "Old Presets";

/** The file's path from the root, with the platform's separator. For a file inside the root this
    does not touch the disk. */
[[nodiscard]] juce::String relativePathOf (const juce::File&, const juce::File& root);

/** The same for a file whose path begins with the root's, and nothing for any other. */
[[nodiscard]] std::optional<juce::String> pathInside (const juce::File&, const juce::File& root);

/** The inverse. Unlike File::getChildFile it takes a leading '~' for part of a name. */
[[nodiscard]] juce::File fileAt (const juce::File& root, const juce::String& relativePath);

/** A path in UTF-8, up to and including its last separator. */
[[nodiscard]] std::string_view folderOf (std::string_view path);

/** The first folder of a relative path; empty if it has none. */
[[nodiscard]] juce::String bankNameOf (const juce::String& relativePath);

/** The source's own name in the folder, or else the first free one of "name-1", "name-2", ... */
[[nodiscard]] juce::File findFreeName (const juce::File& folder, const juce::File& source);
