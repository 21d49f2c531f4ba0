#pragma once

#include <juce_core/juce_core.h>

/** From what the user types or chooses on the save page to the file that is written. */
namespace presetFileNames
{
/** False for a text with nothing before its last dot. */
[[nodiscard]] bool isName (const juce::String& typed);

/** A preset file directly inside the folder, whatever the text holds. Presets travel between
    systems, so what any of them forbids in a file name becomes an underscore. */
[[nodiscard]] juce::File fileFor (const juce::String& typed, const juce::File& folder);

/** How many characters of the file's name before its extension leave the system room for the
    name in its folder: all of them, unless the name is too long there. */
[[nodiscard]] int countFittingCharacters (const juce::File&);

/** Another extension is replaced. The end of a name like "Bus 1.5" is none, and stays. */
[[nodiscard]] juce::File withPresetExtension (const juce::File& chosen);

/** Moves the file of the older format that a saved preset supersedes, if there is one, into the
    root's folder of unused presets. Overwrites nothing there; after a failure it stays put. */
void retireLegacyFile (const juce::File& saved, const juce::File& presetRoot);
} // namespace presetFileNames
