#include "presets/library/PresetFolder.h"

#include "presets/factory/Paths.h"
#include "presets/format/Hashing.h"
#include "presets/format/Preset.h"
#include "presets/format/PresetPaths.h"
#include "support/FileIdentity.h"
#include "support/SystemCalls.h"

#include <algorithm>
#include <deque>
#include <set>

#if JUCE_WINDOWS
#include <windows.h>
#endif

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

/** Walks each real folder once, however many ways lead to it, and lists each file once.

    A folder is known by its identity, since a bind mount, or a disk that ignores case, gives one
    folder several paths that no link explains. Links wait until every folder that holds them has
    been walked, so that a preset keeps the path where it really is and the nearest link wins. The
    framework's own guard against cycles compares path texts, so a chain of links gets past it; and
    a folder reached twice from one level to the next, level after level, would be walked an
    exponential number of times. Costs one look at each folder's identity besides its listing.
*/
class FolderWalk
{
public:
    FolderWalk (const juce::File& root, const std::atomic<bool>& cancelFlag)
        : cancelled (cancelFlag)
    {
        // A folder that holds the root would list the root again, and much else.
        for (auto above = resolveLinks (root).getParentDirectory();;
             above = above.getParentDirectory())
        {
            if (const auto identity = FileIdentity::of (above))
                walkedFolders.insert (*identity);

            if (above.getParentDirectory() == above)
                break;
        }

        enter (root, {});

        while (! pendingLinks.empty() && ! cancelled)
        {
            const auto link = pendingLinks.front();
            pendingLinks.pop_front();
            follow (link);
        }
    }

    [[nodiscard]] PresetFileListing takeListing() { return std::move (listing); }

private:
    enum class Kind
    {
        folder,
        link,
        other
    };

    struct Link
    {
        juce::File file;
        juce::String path;
    };

    /** A file as the entry of a name in a folder, whichever path led to that folder. */
    using Entry = std::pair<FileIdentity, juce::String>;

    // NOLINTNEXTLINE(misc-no-recursion): as deep as a path can be long, each folder once
    void enter (const juce::File& folder, const juce::String& prefix)
    {
        const auto identity = FileIdentity::of (folder);

        if (! identity)
        {
            listing.missedSome = true;
            return;
        }

        if (! walkedFolders.insert (*identity).second)
            return;

        for (const auto& [name, kind] : listFolder (folder))
        {
            if (cancelled)
                return;

            const auto path = prefix + name;

            if (isExcluded (path))
                continue;

            if (kind == Kind::folder)
                enter (fileAt (folder, name), path + juce::File::getSeparatorString());
            else if (kind == Kind::link)
                pendingLinks.push_back ({ fileAt (folder, name), path });
            else if (hasPresetExtension (path))
                list (path, { *identity, name });
        }
    }

    void follow (const Link& link)
    {
        std::error_code error;
        const auto status = std::filesystem::status (toSystemPath (link.file), error);

        // It may lead to a disk that is away for now, so what is behind it is not known to be gone.
        if (! exists (status))
        {
            listing.missedSome = true;
            return;
        }

        if (is_directory (status))
        {
            enter (link.file, link.path + juce::File::getSeparatorString());
        }
        else if (hasPresetExtension (link.path))
        {
            const auto real = resolveLinks (link.file);

            if (const auto folder = FileIdentity::of (real.getParentDirectory()))
                list (link.path, { *folder, real.getFileName() });
        }
    }

    void list (const juce::String& path, Entry entry)
    {
        if (listedFiles.insert (std::move (entry)).second)
            listing.paths.push_back (path);
    }

    /** In order of name, for the same result whatever order the system lists in. */
    std::vector<std::pair<juce::String, Kind>> listFolder (const juce::File& folder)
    {
        std::vector<std::pair<juce::String, Kind>> entries;

#if JUCE_WINDOWS
        // The standard library's walk takes a path past 260 characters for the current folder.
        WIN32_FIND_DATAW found {};
        const auto pattern = toLongPath (folder) + LR"(\*)";
        const auto search = FindFirstFileExW (pattern.c_str(), FindExInfoBasic, &found,
                                              FindExSearchNameMatch, nullptr, 0);

        if (search == INVALID_HANDLE_VALUE)
        {
            listing.missedSome = true;
            return entries;
        }

        do
        {
            const auto name = nameOf (std::filesystem::path (found.cFileName));

            if (! name || *name == "." || *name == "..")
                continue;

            const auto attributes = found.dwFileAttributes;
            entries.emplace_back (*name,
                                  (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? Kind::link
                                  : (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0   ? Kind::folder
                                                                                   : Kind::other);
        } while (FindNextFileW (search, &found));

        if (GetLastError() != ERROR_NO_MORE_FILES)
            listing.missedSome = true;

        FindClose (search);
#else
        std::error_code error;

        for (std::filesystem::directory_iterator entry (toSystemPath (folder), error), end;
             ! error && entry != end; entry.increment (error))
        {
            // Recording such a name as another would name a file that does not exist.
            if (const auto name = nameOf (entry->path().filename()))
            {
                std::error_code ignored;
                const auto kind = isLink (*entry)                 ? Kind::link
                                  : entry->is_directory (ignored) ? Kind::folder
                                                                  : Kind::other;
                entries.emplace_back (*name, kind);
            }
        }

        if (error)
            listing.missedSome = true;
#endif

        std::ranges::sort (entries);
        return entries;
    }

    const std::atomic<bool>& cancelled;
    std::set<FileIdentity> walkedFolders;
    std::set<Entry> listedFiles;
    std::deque<Link> pendingLinks;
    PresetFileListing listing;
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

PresetFileListing listPresetFiles (const juce::File& root, const std::atomic<bool>& cancelled)
{
    // A root on a disk that is away for now may hold presets still.
    if (! root.isDirectory())
        return { .paths = {}, .missedSome = true };

    return FolderWalk (root, cancelled).takeListing();
}

std::vector<juce::String> findPresetFiles (const juce::File& root,
                                           const std::atomic<bool>& cancelled)
{
    return listPresetFiles (root, cancelled).paths;
}

bool isListedPresetPath (const juce::String& relativePath)
{
    return ! isExcluded (relativePath) && hasPresetExtension (relativePath);
}

juce::String computeRootHash (const std::vector<juce::String>& relativePaths)
{
    std::vector<std::string> entries;
    entries.reserve (relativePaths.size());

    for (const auto& path : relativePaths)
        entries.push_back (path.toStdString());

    return computeRootHash (std::move (entries));
}

juce::String computeRootHash (std::vector<std::string> entries)
{
    if (entries.empty())
        return hashBytes ({});

    // In UTF-8 the order of the bytes is the order of the code points.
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
