#pragma once

#include "presets/format/Preset.h"

class PresetReader;

/** Where the preset that every new instance starts with is written. */
[[nodiscard]] juce::File getDefaultPresetFile (const juce::File& root);

/** Null if there is none or it is damaged. A default with the older extension counts only while
    there is no newer one. */
[[nodiscard]] std::shared_ptr<Preset> readDefaultPreset (const juce::File& root,
                                                         const PresetReader&);

/** Clears the folder of everything else. Call it only when the new default is safely written. */
void removeOlderDefaults (const juce::File& root);
