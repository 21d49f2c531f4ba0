/*
 * Turns a manifest and a set of folders into a plan of copies, removals and an optional migration,
 * or into the first refusal met. A path from the manifest is first resolved as text against one of
 * the folders, then judged again with its links resolved. Results collect in one plan, which is
 * handed out only if no entry was refused, so a half-filled plan never leaves.
 */
#include "presets/factory/InstallPlan.h"

#include "presets/factory/Paths.h"
#include "presets/factory/UsersPlaces.h"
#include "presets/format/PresetPaths.h"

namespace
{
// Serves one call of makePlan(): the plan is a member that is only ever added to, so a second call
// would list everything twice.
class Planner
{
public:
    Planner (const PayloadManifest& manifestToPlan, const FactoryFolders& foldersToUse)
        : manifest (manifestToPlan),
          folders (foldersToUse)
    {
    }

    std::variant<InstallPlan, SyncFailure> makePlan()
    {
        for (const auto& entry : manifest.payload)
            if (! addEntry (entry, resolveDestination (entry.path)))
                return refuse ("payload", entry.path);

        // The guide goes straight to the product folder, without the "Presets" routing that
        // payload entries get.
        if (const auto& guide = manifest.userGuide; guide.isNotEmpty())
            if (! addEntry ({ guide }, applyRelativePath (folders.productFolder, guide)))
                return refuse ("user_guide", guide);

        for (const auto& [listName, paths] :
             { std::pair ("delete", manifest.deletions), std::pair ("cleanup", manifest.cleanups) })
            for (const auto& path : paths)
                if (auto failure = addRemoval (listName, path))
                    return *failure;

        if (const auto& migration = manifest.migration)
        {
            const auto trigger = findInPresetRoot (migration->trigger);

            if (! trigger)
                return refuse ("trigger", migration->trigger);

            // Stored before the items are checked; a refusal below returns the failure instead, so
            // the partial migration is dropped.
            plan.migration = { migration->trigger, *trigger, migration->userGlob, {} };

            for (const auto& path : migration->items)
            {
                const auto item = findInPresetRoot (path);

                if (! item)
                    return refuse ("items", path);

                if (isTheUsers (*item))
                    return refuseUsers ("items", path);

                plan.migration->obsoleteItems.add (*item);
            }
        }

        return plan;
    }

private:
    [[nodiscard]] SyncFailure refuse (const juce::String& key, const juce::String& path) const
    {
        return { SyncCode::badManifest, syncStep::payload, manifest.file,
                 key + " entry \"" + path + "\" is not inside its folder" };
    }

    [[nodiscard]] SyncFailure refuseUsers (const juce::String& key, const juce::String& path) const
    {
        return { SyncCode::badManifest, syncStep::payload, manifest.file,
                 key + " entry \"" + path + "\" would change what is the user's" };
    }

    [[nodiscard]] std::optional<juce::File> resolveDestination (const juce::String& path) const
    {
        // With one kind of separator, "Presets\Bass\a" becomes "Presets/Bass/a" and lands at
        // "Bass/a" in the preset root. The comparison is case-sensitive, so "presets/a" stays
        // under the product folder.
        const auto text = path.replaceCharacter ('\\', '/');

        if (text.upToFirstOccurrenceOf ("/", false, false) == "Presets")
            return applyRelativePath (folders.presetRoot,
                                      text.fromFirstOccurrenceOf ("/", false, false));

        return applyRelativePath (folders.productFolder, text);
    }

    [[nodiscard]] bool mayRead (const juce::File& file) const
    {
        // Reading goes through a link at the file itself, so that link is resolved too, not just
        // those of its parents.
        return isAtOrBelow (resolveLinks (file), realStagingFolder);
    }

    [[nodiscard]] bool mayChange (const juce::File& file) const
    {
        // Only the parents' links count, because a link at the target is itself replaced or
        // removed.
        const auto real = resolveParentLinks (file);

        // Neither root may itself be a target. The last test matters when the folders are nested:
        // with presets in /data and the product in /data/app, /data/app lies inside the preset
        // root but is still refused.
        return (real.isAChildOf (realProductFolder) || real.isAChildOf (realPresetRoot))
               && ! isAtOrBelow (realProductFolder, real);
    }

    /** The user's presets, their backup and what the library keeps for them. */
    [[nodiscard]] bool isTheUsers (const juce::File& file) const
    {
        return usersPlaces.contain (resolveParentLinks (file));
    }

    /** Removing the root would take all of the above, and removing its link would hide it. */
    [[nodiscard]] bool holdsTheUsers (const juce::File& file) const
    {
        return usersPlaces.wouldBeLostWith (resolveParentLinks (file));
    }

    [[nodiscard]] std::optional<juce::File> findInPresetRoot (const juce::String& path) const
    {
        auto file = applyRelativePath (folders.presetRoot, path);

        if (file && file->isAChildOf (folders.presetRoot)
            && resolveParentLinks (*file).isAChildOf (realPresetRoot))
            return file;

        return std::nullopt;
    }

    bool addEntry (const PayloadManifest::Entry& entry,
                   const std::optional<juce::File>& destination)
    {
        const auto source = applyRelativePath (folders.stagingFolder, entry.path);

        if (! source || ! destination || ! mayRead (*source))
            return false;

        // A missing source also takes this path and is planned as a single copy.
        if (! source->isDirectory())
            return addCopy ({ *source, *destination, entry.onlyIfAbsent, {} });

        // The walk enters linked folders, so a child can lie outside the staging folder even when
        // its parent does not. Hence the check on every child, folders included.
        const juce::RangedDirectoryIterator walk (*source, true, "*",
                                                  juce::File::findFilesAndDirectories,
                                                  juce::File::FollowSymlinks::noCycles);

        for (const auto& child : walk)
        {
            const auto file = child.getFile();
            const auto target = fileAt (*destination, file.getRelativePathFrom (*source));

            if (! mayRead (file))
                return false;

            // Folders add no copy of their own, so an empty one leaves no trace in the plan.
            if (! child.isDirectory() && ! addCopy ({ file, target, entry.onlyIfAbsent, {} }))
                return false;
        }

        return true;
    }

    bool addCopy (InstallPlan::Copy copy)
    {
        // Recorded now so that the copying step can tell whether the source is still the file that
        // was judged here.
        copy.sourceIdentity = FileIdentity::of (copy.source);
        plan.copies.push_back (copy);
        return mayChange (copy.destination) && ! isTheUsers (copy.destination);
    }

    std::optional<SyncFailure> addRemoval (const juce::String& listName, const juce::String& path)
    {
        const auto target = resolveDestination (path);

        if (! target || ! mayChange (*target))
            return refuse (listName, path);

        // Stricter than the test for copies, since removing a folder also takes what lies below
        // it.
        if (holdsTheUsers (*target))
            return refuseUsers (listName, path);

        plan.removals.push_back ({ listName, *target });
        return std::nullopt;
    }

    const PayloadManifest& manifest;
    const FactoryFolders& folders;
    // Resolved once, from the folders member declared above, which must therefore stay ahead of
    // these in the class.
    const juce::File realStagingFolder = resolveLinks (folders.stagingFolder);
    const juce::File realProductFolder = resolveLinks (folders.productFolder);
    const juce::File realPresetRoot = resolveLinks (folders.presetRoot);
    const UsersPlaces usersPlaces { folders };
    InstallPlan plan;
};
} // namespace

std::variant<InstallPlan, SyncFailure> planInstallation (const PayloadManifest& manifest,
                                                         const FactoryFolders& folders)
{
    return Planner (manifest, folders).makePlan();
}
