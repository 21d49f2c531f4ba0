#include "presets/library/PresetFolder.h"

#include "presets/format/Hashing.h"
#include "presets/format/Preset.h"
#include "presets/format/PresetPaths.h"
#include "support/SystemCalls.h"

#include <algorithm>

namespace
{
bool isExcluded (const juce::String& relativePath)
{
    return relativePath.startsWith (defaultPresetFolderName)
           || relativePath.startsWith (unusedPresetsFolderName);
}

bool hasPresetExtension (const juce::String& name)
{
    const auto endsWith = [&name] (const char* extension)
    {
        return juce::File::areFileNamesCaseSensitive() ? name.endsWith (extension)
                                                       : name.endsWithIgnoreCase (extension);
    };

    return endsWith (Preset::fileExtension) || endsWith (Preset::legacyFileExtension);
}

/** The framework's own guard against cycles compares path texts, so a chain of links gets past it,
    and it refuses harmless links to a folder seen before. This one compares the folders. */
class FolderWalk
{
public:
    FolderWalk (const juce::File& root, const std::atomic<bool>& cancelFlag)
        : cancelled (cancelFlag)
    {
        for (auto folder = root; folder != folder.getParentDirectory();)
        {
            folder = folder.getParentDirectory();
            enclosing.push_back (folder);
        }

        visit (root, {}, false);
    }

    [[nodiscard]] std::vector<juce::String> takePaths() { return std::move (paths); }

private:
    // NOLINTNEXTLINE(misc-no-recursion): as deep as a path can be long
    void visit (const juce::File& folder, const juce::String& prefix, bool isBehindLink)
    {
        if (isBehindLink && isEnclosing (folder))
            return;

        enclosing.push_back (folder);

        for (const auto& entry : juce::RangedDirectoryIterator (
                 folder, false, "*", juce::File::findFilesAndDirectories))
        {
            if (cancelled)
                break;

            const auto file = entry.getFile();
            const auto path = prefix + file.getFileName();

            if (isExcluded (path))
                continue;

            if (entry.isDirectory())
                visit (file, path + juce::File::getSeparatorString(),
                       isBehindLink || file.isSymbolicLink());
            else if (hasPresetExtension (path))
                paths.push_back (path);
        }

        enclosing.pop_back();
    }

    [[nodiscard]] bool isEnclosing (const juce::File& folder) const
    {
        const auto path = toSystemPath (folder);

        return std::ranges::any_of (enclosing,
                                    [&path] (const juce::File& other)
                                    {
                                        std::error_code ignored;
                                        return equivalent (path, toSystemPath (other), ignored);
                                    });
    }

    const std::atomic<bool>& cancelled;
    std::vector<juce::File> enclosing;
    std::vector<juce::String> paths;
};

/** Replaces each run of entries in one folder by a single entry in that folder's parent. */
std::vector<std::string> foldOneLevel (const std::vector<std::string>& sortedEntries)
{
    std::vector<std::string> folded;

    for (auto entry = sortedEntries.begin(); entry != sortedEntries.end();)
    {
        const auto folder = folderOf (*entry);
        const auto folderPath = folder.substr (0, folder.empty() ? 0 : folder.size() - 1);
        const auto parent = folderOf (folderPath);
        std::string text (folderPath.substr (parent.size()));

        for (; entry != sortedEntries.end() && folderOf (*entry) == folder; ++entry)
            text.append (*entry, folder.size());

        folded.push_back (std::string (parent) + hashBytes (text));
    }

    return folded;
}
} // namespace

std::vector<juce::String> findPresetFiles (const juce::File& root,
                                           const std::atomic<bool>& cancelled)
{
    if (! root.isDirectory())
        return {};

    return FolderWalk (root, cancelled).takePaths();
}

juce::String computeRootHash (const std::vector<juce::String>& relativePaths)
{
    if (relativePaths.empty())
        return hashBytes ({});

    // In UTF-8 the order of the bytes is the order of the code points.
    std::vector<std::string> entries;
    entries.reserve (relativePaths.size());

    for (const auto& path : relativePaths)
        entries.push_back (path.toStdString());

    while (entries.size() > 1 || ! folderOf (entries.front()).empty())
    {
        std::ranges::sort (entries);
        entries = foldOneLevel (entries);
    }

    return entries.front();
}

juce::String computeRootHash (const juce::File& root)
{
    const std::atomic<bool> neverCancelled { false };
    return computeRootHash (findPresetFiles (root, neverCancelled));
}
