#pragma once

#include "presets/library/LibrarySnapshot.h"

#include <optional>

/** The file in the preset root that lets a new instance know the library without a scan. */
inline constexpr const char* presetCacheFileName = ".cache";

/** Opens no preset file. Nothing if the cache is missing or any part of it is damaged. */
[[nodiscard]] std::optional<LibrarySnapshot> readPresetCache (const juce::File& root);

/** Replaces the cache completely or not at all. */
[[nodiscard]] juce::Result writePresetCache (const juce::File& root, const LibrarySnapshot&);
