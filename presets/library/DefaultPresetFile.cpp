/*
 * Locates, reads and tidies up the default preset, which has a fixed name in its own folder below
 * the root.
 */
#include "presets/library/DefaultPresetFile.h"

#include "presets/format/PresetReader.h"
#include "presets/library/PresetFolder.h"

juce::File getDefaultPresetFile (const juce::File& root)
{
    return root.getChildFile (defaultPresetFolderName)
        .getChildFile ("default")
        .withFileExtension (Preset::fileExtension);
}

std::shared_ptr<Preset> readDefaultPreset (const juce::File& root, const PresetReader& reader)
{
    const auto file = getDefaultPresetFile (root);

    // A newer file that exists but is refused gives null; the older one is not tried in its place.
    if (file.existsAsFile())
        return reader.readCurrentFormat (file, true).preset;

    return reader.readEitherFormat (file.withFileExtension (Preset::legacyFileExtension), true)
        .preset;
}

void removeOlderDefaults (const juce::File& root)
{
    const auto file = getDefaultPresetFile (root);
    const auto folder = file.getParentDirectory();

    // Behind a link lies a folder of the user's own.
    if (folder.isSymbolicLink())
        return;

    // Takes folders as well as files. Passing false keeps the deletion from following links, so
    // only the link goes and not what it points to.
    for (const auto& other : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
        if (other != file)
            other.deleteRecursively (false);
}
