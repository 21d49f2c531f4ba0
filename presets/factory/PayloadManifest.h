#pragma once

#include "presets/factory/SyncFailure.h"

#include <variant>

/** The installer's description of the staged content. Its paths are not to be trusted. */
struct PayloadManifest
{
    struct Entry
    {
        juce::String path;
        bool onlyIfAbsent = false;
    };

    struct Migration
    {
        juce::String trigger;
        juce::String userGlob;
        juce::StringArray items;
    };

    juce::File file;
    juce::String payloadVersion;
    std::vector<Entry> payload;
    juce::String userGuide;
    juce::StringArray deletions;
    juce::StringArray cleanups;
    std::optional<Migration> migration;
};

[[nodiscard]] std::variant<PayloadManifest, SyncFailure>
readManifest (const juce::File& stagingFolder, const juce::String& productName);
