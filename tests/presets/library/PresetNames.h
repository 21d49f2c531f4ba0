#pragma once

#include "presets/format/Preset.h"

/** The presets' names in the list's order, with spaces between them. */
[[nodiscard]] inline juce::String namesOf (const PresetList& presets)
{
    juce::StringArray names;

    for (const auto& preset : presets)
        names.add (preset->getName());

    return names.joinIntoString (" ");
}
