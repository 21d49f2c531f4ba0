/*
 * Turns typed or chosen names into preset files and finds out how much of a name fits. fileFor()
 * takes free text and replaces what a file name may not hold, whereas withPresetExtension() keeps
 * the chosen name and changes just its ending. retireLegacyFile() is the one function here that
 * moves a file, and belongs after a successful save.
 */
#include "browser/save/PresetFileNames.h"

#include "presets/format/Preset.h"
#include "presets/format/PresetPaths.h"
#include "presets/library/PresetFolder.h"
#include "support/AtomicFile.h"

namespace
{
bool isForbidden (juce::juce_wchar character)
{
    return character < ' ' || juce::String ("<>:\"/\\|?*").containsChar (character);
}

/** Windows takes these for devices, with any extension. */
bool isDeviceName (const juce::String& name)
{
    // "aux.v2" and "com1 .x" count, as AUX and COM1. "COM10" does not, as it has five characters.
    const auto stem = name.upToFirstOccurrenceOf (".", false, false).trimEnd().toUpperCase();
    const auto isPort = stem.length() == 4 && (stem.startsWith ("COM") || stem.startsWith ("LPT"))
                        && juce::CharacterFunctions::isDigit (stem.getLastCharacter());

    return isPort || juce::StringArray { "CON", "PRN", "AUX", "NUL" }.contains (stem);
}
} // namespace

bool presetFileNames::isName (const juce::String& typed)
{
    return typed.upToLastOccurrenceOf (".", false, true).isNotEmpty();
}

juce::File presetFileNames::fileFor (const juce::String& typed, const juce::File& folder)
{
    const auto stem = typed.upToLastOccurrenceOf (Preset::fileExtension, false, false);
    // "con" becomes "_con". "../A" becomes "_._A": the first dot and the slash are replaced, and
    // the second dot may stay.
    juce::String name (stem.isEmpty() || isDeviceName (stem) ? "_" : "");

    for (auto rest = stem.getCharPointer(); ! rest.isEmpty();)
    {
        // A leading dot would hide the preset.
        const auto character = rest.getAndAdvance();
        const auto isAllowed = ! isForbidden (character) && (character != '.' || name.isNotEmpty());
        name += isAllowed ? character : juce::juce_wchar { '_' };
    }

    return fileAt (folder, name + Preset::fileExtension);
}

int presetFileNames::countFittingCharacters (const juce::File& file)
{
    const auto stem = file.getFileNameWithoutExtension();
    const auto fits = [&, extension = file.getFileExtension()] (int length)
    {
        return hasRoomForName (
            fileAt (file.getParentDirectory(), stem.substring (0, length) + extension));
    };

    if (fits (stem.length()))
        return stem.length();

    // The longest start that fits, between one that does and one that does not.
    auto fitting = 0, tooLong = stem.length();

    // Relies on a shorter name fitting wherever a longer one does. With 10 characters of which 6
    // fit, the tries are 5, 7 and 6. If not even one fits, the result is 0.
    while (tooLong - fitting > 1)
    {
        const auto middle = (fitting + tooLong) / 2;
        (fits (middle) ? fitting : tooLong) = middle;
    }

    return fits (fitting) ? fitting : 0;
}

juce::File presetFileNames::withPresetExtension (const juce::File& chosen)
{
    if (chosen.hasFileExtension (Preset::fileExtension))
        return chosen;

    // "Bass.wav" ends in letters, so the ending is cut off; "Bus 1.5" ends in a digit and is kept
    // whole. A name without a dot has an empty ending, which passes as letters but leaves nothing
    // to cut.
    const auto ending = chosen.getFileExtension().substring (1).toLowerCase();
    const auto isExtension = ending.containsOnly ("abcdefghijklmnopqrstuvwxyz");
    const auto stem = isExtension ? chosen.getFileNameWithoutExtension() : chosen.getFileName();
    return fileAt (chosen.getParentDirectory(), stem + Preset::fileExtension);
}

void presetFileNames::retireLegacyFile (const juce::File& saved, const juce::File& presetRoot)
{
    const auto stem = saved.getFileNameWithoutExtension();
    const auto legacy = fileAt (saved.getParentDirectory(), stem + Preset::legacyFileExtension);
    const auto unused = presetRoot.getChildFile (unusedPresetsFolderName);

    // The conditions stop at the first that fails, so the folder is not created unless there is a
    // file to move.
    if (legacy.existsAsFile() && legacy.getParentDirectory() != unused
        && unused.createDirectory().wasOk())
        legacy.moveFileTo (findFreeName (unused, legacy));
}
