#include "presets/factory/LegacyMigration.h"

#include "presets/factory/Paths.h"
#include "presets/format/PresetPaths.h"
#include "presets/library/LineFile.h"
#include "support/FileIdentity.h"

#include <algorithm>
#include <array>

namespace
{
/** The marks, the featured authors and the default preset are kept in the same form by both
    layouts, and the marks name presets by their sound, which the migration leaves as it was. */
constexpr std::array keptNames { favouritesFileName, featuredFileName, defaultPresetFolderName };

juce::File workFolderOf (const juce::File& root)
{
    return root.getFullPathName() + ".migrating";
}

/** The first of "Name.ext", "Name (2).ext" and so on that is free or already holds this content.
    Repeating an interrupted copy therefore adds no duplicates.
*/
juce::File findPlaceFor (const juce::File& file, const juce::File& folder)
{
    auto place = fileAt (folder, file.getFileName());

    for (int number = 2; place.exists() && ! place.hasIdenticalContentTo (file); ++number)
    {
        const auto extension = file.getFileExtension();
        const auto stem = file.getFileName().dropLastCharacters (extension.length());
        place = fileAt (folder, stem + " (" + juce::String (number) + ")" + extension);
    }

    return place;
}

StepFailure check (std::error_code error, const juce::File& path, const char* detail)
{
    if (! error)
        return std::nullopt;

    return SyncFailure { SyncCode::writeFailed, syncStep::migrate, path, detail, error };
}
} // namespace

LegacyMigration::LegacyMigration (const juce::File& presetRoot, FileOperations& fileOperations)
    : files (fileOperations),
      root (presetRoot),
      userFolder (root.getChildFile (userBankName)),
      backupFolder (root.getSiblingFile (legacyBackupFolderName)),
      workFolder (workFolderOf (root)),
      workUserFolder (workFolder.getChildFile (userBankName)),
      interrupted (workFolder.isDirectory())
{
}

StepFailure LegacyMigration::backUp()
{
    std::set<juce::File> copiedFolders;

    if (const auto error = copyChildren (root, backupFolder, copiedFolders))
        return SyncFailure { SyncCode::backupFailed, syncStep::migrate, backupFolder,
                             "backup before migration failed; presets left untouched", error };

    return std::nullopt;
}

StepFailure LegacyMigration::clearOldLayout (const InstallPlan::Migration& migration)
{
    if (auto failure = createFolder (workUserFolder))
        return failure;

    // Obsolete items go first, so that an old factory preset is not taken for the user's.
    for (const auto& item : migration.obsoleteItems)
        if (auto failure = removeOld (item))
            return failure;

    for (const auto& file : listChildren (root))
        if (file.existsAsFile() && ! isKeptInRoot (file)
            && matchesPattern (file.getFileName(), migration.userGlob))
            if (auto failure = moveInto (file, workUserFolder))
                return failure;

    // The trigger can come back, with an older version installed over this one.
    for (const auto& file : listChildren (userFolder))
        if (auto failure = moveInto (file, workUserFolder))
            return failure;

    // An instance that starts meanwhile, without the lock, reads and writes the kept files here.
    for (const auto& file : listChildren (root))
        if (! isKeptInRoot (file))
            if (auto failure = removeOld (file))
                return failure;

    return std::nullopt;
}

StepFailure LegacyMigration::restoreUserFiles()
{
    if (auto failure = createFolder (userFolder))
        return failure;

    for (const auto& file : listChildren (workUserFolder))
        if (auto failure = moveInto (file, userFolder))
            return failure;

    // Only an older version moved these here. What the root holds by now is newer, but marks that
    // an instance made meanwhile, without finding these, add to them. The older copies stay in the
    // backup.
    for (const auto* name : keptNames)
    {
        const auto kept = workFolder.getChildFile (name);
        const auto inRoot = root.getChildFile (name);

        if (! kept.exists())
            continue;

        if (! inRoot.exists())
        {
            if (auto failure = moveInto (kept, root))
                return failure;
        }
        else if (juce::String (name) == favouritesFileName)
        {
            if (auto failure = addMarks (kept, inRoot))
                return failure;
        }
    }

    return check (files.removeRecursively (workFolder), workFolder,
                  "could not remove the migration's work folder");
}

bool LegacyMigration::isUnderway (const juce::File& presetRoot)
{
    return workFolderOf (presetRoot).isDirectory();
}

bool LegacyMigration::matchesPattern (const juce::String& fileName, const juce::String& pattern)
{
    return pattern.startsWithChar ('*') ? fileName.endsWithIgnoreCase (pattern.substring (1))
                                        : fileName.equalsIgnoreCase (pattern);
}

std::error_code LegacyMigration::copyInto (const juce::File& source,
                                           const juce::File& folder,
                                           std::set<juce::File>& copiedFolders)
{
    if (source.isDirectory())
        return copyChildren (source, fileAt (folder, source.getFileName()), copiedFolders);

    const auto place = findPlaceFor (source, folder);
    const auto isDanglingLink = source.isSymbolicLink() && ! source.exists();

    if (place.exists() || isDanglingLink)
        return {};

    return files.replaceWithCopy ({ source, {}, {} }, place).error;
}

std::error_code LegacyMigration::copyChildren (const juce::File& source,
                                               const juce::File& target,
                                               std::set<juce::File>& copiedFolders)
{
    // A link back to a folder on the way here, or to one that holds the copy, would never end, and
    // folders reached twice from each level would be copied an exponential number of times. Nothing
    // behind a link is removed, so one copy of each folder is backup enough.
    const auto real = resolveLinks (source);

    if (! copiedFolders.empty()
        && (copiedFolders.contains (real) || isAtOrBelow (resolveLinks (target), real)))
        return {};

    copiedFolders.insert (real);

    if (const auto error = files.createFolder (target))
        return error;

    // Links last, so that a folder is copied where it really is if it is in here.
    auto children = listChildren (source);
    std::ranges::stable_partition (children, [] (const juce::File& child)
                                   { return ! child.isSymbolicLink(); });

    for (const auto& child : children)
        if (const auto error = copyInto (child, target, copiedFolders))
            return error;

    return {};
}

StepFailure LegacyMigration::moveInto (const juce::File& source, const juce::File& folder)
{
    // A folder too moves in one step, so that a process that dies leaves no half of it behind.
    const auto isPlain = source.exists() && ! source.isSymbolicLink();

    if (isPlain && ! files.rename (source, findPlaceFor (source, folder)))
        return std::nullopt;

    // No rename reaches a linked root on another drive.
    std::set<juce::File> copiedFolders;
    auto error = copyInto (source, folder, copiedFolders);

    if (! error)
        error = files.removeRecursively (source);

    return check (error, source, "could not move user preset");
}

StepFailure LegacyMigration::createFolder (const juce::File& folder)
{
    return check (files.createFolder (folder), folder, "could not create destination folder");
}

StepFailure LegacyMigration::removeOld (const juce::File& file)
{
    // After an interruption "User" may hold restored files, and presets saved since.
    if (interrupted && isAtOrBelow (file, userFolder))
        return std::nullopt;

    return check (files.removeRecursively (file), file, "could not remove the old layout");
}

bool LegacyMigration::isKeptInRoot (const juce::File& file) const
{
    // On a disk that ignores case, another spelling of the name is the same file.
    const auto inRoot = FileIdentity::of (file.getParentDirectory()) == FileIdentity::of (root);
    const auto name = foldFileNameCase (file.getFileName());

    return inRoot
           && std::ranges::any_of (keptNames, [&] (const char* kept)
                                   { return name == foldFileNameCase (kept); });
}

StepFailure LegacyMigration::addMarks (const juce::File& source, const juce::File& target)
{
    const auto added = readLines (source);
    const auto marks = readLines (target);

    // A file that cannot be read must not hold the migration up for good.
    if (! added.has_value() || ! marks.has_value())
        return std::nullopt;

    std::set<juce::String> merged (marks->begin(), marks->end());
    merged.insert (added->begin(), added->end());

    juce::String text;

    for (const auto& mark : merged)
        text << mark << "\r\n";

    return check (files.replaceWithText (target, text).error, target, "could not keep the marks");
}
