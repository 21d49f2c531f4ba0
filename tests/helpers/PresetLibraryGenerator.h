#pragma once

#include <juce_core/juce_core.h>

/** The creator block of a generated preset file. */
struct PresetDetails
{
    juce::String author {};
    juce::String category {};
    juce::StringArray tags {};
    juce::String description {};
    juce::String authorUrl {};
    juce::String subcategory {};
};

/** A complete processor state within the parameters' ranges. Each seed gives its own sound, and so
    its own hash. */
[[nodiscard]] juce::var makePresetState (int seed);

/** Writes a preset file as the product would, and the folders that lead to it. */
juce::File writePresetFile (const juce::File&, const PresetDetails& = {}, int seed = 0);

/** Fills the folder with presets of varied names, banks, categories, authors and tags; always the
    same ones for the same count. The banks include "Factory" and "User". */
void generatePresetLibrary (const juce::File& root, int count);
