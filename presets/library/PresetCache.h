#pragma once

#include "presets/library/LibrarySnapshot.h"

#include <optional>

/** Opens no preset file. Nothing if the cache is missing or any part of it is damaged. */
[[nodiscard]] std::optional<LibrarySnapshot> readPresetCache (const juce::File& root);

/** Replaces the cache completely or not at all. */
[[nodiscard]] juce::Result writePresetCache (const juce::File& root, const LibrarySnapshot&);
