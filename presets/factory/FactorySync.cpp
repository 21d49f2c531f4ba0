/*
 * Brings a user's preset folder up to the staged payload's version and reports how that went. The
 * public `run` hands over to a `Run`, which turns exceptions into a recorded failure and writes
 * the log whatever happened. Its steps go from the manifest to the version stamp, then the lock,
 * the stamp again, and the plan. The installation probes the folder, migrates an old layout,
 * removes obsolete entries, copies files and writes the stamp last. All steps share one result,
 * which keeps the first failure, so a later error can't hide the cause.
 */
#include "presets/factory/FactorySync.h"

#include "presets/factory/LegacyMigration.h"
#include "presets/factory/MachineWideLock.h"
#include "presets/factory/Paths.h"
#include "presets/factory/SyncLog.h"
#include "presets/format/PresetPaths.h"
#include "support/CheckedRead.h"
#include "support/Environment.h"
#include "support/Product.h"
#include "support/SystemCalls.h"

namespace
{
// Gives the error's number, a space and its text, or nothing when there is no error. The limit of
// 127 characters applies to the text alone, so the number is kept whole.
juce::String describeSystemError (std::error_code error)
{
    constexpr int maxTextLength = 127;

    if (! error)
        return {};

    return juce::String (error.value()) + " " + getErrorText (error).substring (0, maxTextLength);
}

FactoryFolders foldersOf (const Environment& environment)
{
    // The framework turns a child of no folder into a path at the top of the file system.
    const auto hasDocuments = environment.documentsFolder != juce::File();

    // Without a Documents folder both paths stay empty, which `runSteps` later reports as
    // `noDocumentsFolder`. The staging folder is still filled in, because the manifest is read
    // before that check.
    return { .presetRoot = hasDocuments ? environment.getPresetRoot() : juce::File(),
             .productFolder = hasDocuments ? environment.getProductFolder() : juce::File(),
             .stagingFolder = environment.getStagingFolder(),
             .temporaryFolder = environment.temporaryFolder };
}
} // namespace

/** The state of one run. It keeps the lock until the log is written, since a migration by the
    next holder would move the log file.
*/
class FactorySync::Run
{
public:
    // Keeps references to both arguments, so the job and the flag must outlive this object.
    Run (const FactorySync& jobToRun, const std::atomic<bool>& cancelFlag)
        : job (jobToRun),
          cancelRequested (cancelFlag)
    {
    }

    FactorySyncResult perform()
    {
        try
        {
            runSteps();
        }
        catch (...)
        {
            // If a step had already recorded a failure before the exception, that one stays in the
            // result.
            recordFailure ({ SyncCode::writeFailed, syncStep::unexpected, folders.stagingFolder,
                             "unhandled exception during sync" });
        }

        // Reached from every early return in `runSteps` as well as after an exception.
        log.write (result);
        return result;
    }

private:
    void runSteps()
    {
        // Comes before the first log line, so a run with nothing staged adds none.
        if (! folders.stagingFolder.exists())
            return finishAs (SyncState::skipped);

        log.addLine ("staging: " + folders.stagingFolder.getFullPathName());
        log.addLine ("preset root: " + folders.presetRoot.getFullPathName());
        log.addLine ("docs folder: " + folders.productFolder.getFullPathName());

        // On failure `unwrap` has already recorded the reason, so the empty value only has to end
        // the run.
        const auto manifest = unwrap (readManifest (folders.stagingFolder, job.productName));

        if (! manifest)
            return;

        // Must be set before `isInstalled`, which compares the stamp with it.
        result.payloadVersion = manifest->payloadVersion;
        log.addLine ("payload version: " + result.payloadVersion);

        // Settles an up-to-date installation without waiting for the lock.
        if (isInstalled())
            return finishAs (SyncState::upToDate);

        if (! juce::File::isAbsolutePath (folders.presetRoot.getFullPathName()))
            return recordFailure ({ SyncCode::noDocumentsFolder, syncStep::probe,
                                    folders.presetRoot,
                                    "the system did not report a Documents folder" });

        // Even the write probe waits for the lock: another run's migration could delete it.
        if (! lock.enter (job.lockTimeout, cancelRequested))
        {
            // `enter` gives up both on a timeout and on cancellation, and the flag tells them
            // apart. A cancelled run leaves the state idle; a timeout counts as skipped.
            if (cancelRequested)
                return;

            log.addLine ("lock timeout; skipping sync this session");
            return finishAs (SyncState::skipped);
        }

        // Another run may have finished the same installation while this one waited, so the stamp
        // is read again under the lock.
        if (isInstalled())
            return finishAs (SyncState::upToDate);

        if (const auto plan = unwrap (planInstallation (*manifest, folders)))
            install (*plan);
    }

    // Carries out the plan in an order that matters: each early return leaves the stamp unwritten,
    // so the next run starts over. Needs the lock.
    void install (const InstallPlan& plan)
    {
        // Nothing may be removed unless the migration has had its turn to back it up.
        if (! succeeded (probeWritable()) || cancelRequested)
            return;

        // A failed migration holds back only the stamp: the user still gets the new presets.
        succeeded (migrateLegacyLayout (plan.migration));

        for (const auto& removal : plan.removals)
            removeObsoleteEntry (removal);

        // Cancellation takes effect between files, not within one. The first file that fails ends
        // the run, and those already copied stay.
        for (const auto& copy : plan.copies)
            if (cancelRequested || ! succeeded (installFile (copy)))
                return;

        // The outcome is dropped, so a cache file that can't be removed doesn't fail the run.
        if (result.contentChanged)
            std::ignore = files.remove (folders.presetRoot.getChildFile (presetCacheFileName));

        // The state is checked because a failed migration gets this far. Stamping then would make
        // `isInstalled` true next time, and the migration would not be tried again.
        if (! cancelRequested && result.state != SyncState::failed
            && succeeded (writeVersionStamp()))
            finishAs (SyncState::synced);
    }

    // The product's name is part of the file name, so products that share a preset root keep
    // separate stamps.
    [[nodiscard]] juce::File getVersionStampFile() const
    {
        return folders.presetRoot.getChildFile (".factory_synced-" + job.productName);
    }

    // A stamp that is missing or can't be read counts as not installed. Trimming drops the line
    // ending that `writeVersionStamp` adds, so "1.4.0\r\n" matches version "1.4.0".
    [[nodiscard]] bool isInstalled() const
    {
        constexpr juce::int64 maximumStampSize = 4096;
        const auto stamp = readCheckedText (getVersionStampFile(), maximumStampSize);
        return stamp.has_value() && stamp->trim() == result.payloadVersion;
    }

    // Tests by doing: it creates the folder, then a small file by the same temporary file and
    // rename that the stamp uses.
    StepFailure probeWritable()
    {
        const auto probe = folders.presetRoot.getChildFile (".vd_write_probe");
        auto error = files.createFolder (folders.presetRoot);

        if (! error)
        {
            error = files.replaceWithText (probe, "probe").error;
            // This outcome is ignored, so `error` still tells whether the file could be created.
            std::ignore = files.remove (probe);
        }

        if (! error)
            return std::nullopt;

        return SyncFailure { SyncCode::presetRootNotWritable, syncStep::probe, folders.presetRoot,
                             "cannot create files in the preset folder", error };
    }

    // Has three cases. With a plan, and either its trigger present or an interrupted migration, it
    // backs up, clears and restores. With an interruption but no plan, it only restores the user's
    // files. Otherwise it does nothing and succeeds.
    StepFailure migrateLegacyLayout (const std::optional<InstallPlan::Migration>& plan)
    {
        LegacyMigration migration (folders.presetRoot, files);

        if (plan && (plan->trigger.exists() || migration.wasInterrupted()))
        {
            log.addLine ("legacy layout detected (trigger \"" + plan->triggerName
                         + "\"); migrating");

            if (auto failure = migration.backUp())
                return failure;

            // Set before clearing starts, since a clearing that fails halfway may already have
            // removed something.
            result.contentChanged = true;

            if (auto failure = migration.clearOldLayout (*plan))
                return failure;
        }
        else if (! migration.wasInterrupted())
        {
            return std::nullopt;
        }

        // Needed again for the case that skips the clearing and goes straight to restoring.
        result.contentChanged = true;

        if (auto failure = migration.restoreUserFiles())
            return failure;

        log.addLine ("legacy layout migrated; backup in "
                     + migration.getBackupFolder().getFullPathName());
        return std::nullopt;
    }

    // An entry that can't be removed is passed over without a failure, so it doesn't hold back the
    // stamp.
    void removeObsoleteEntry (const InstallPlan::Removal& removal)
    {
        if (! removal.target.exists() || files.removeRecursively (removal.target))
            return;

        result.contentChanged = true;
        log.addLine (removal.listName + ": removed " + removal.target.getFullPathName());

        const auto parent = removal.target.getParentDirectory();
        const auto parentIs = [&] (const juce::File& folder)
        { return parent.getFullPathName().equalsIgnoreCase (folder.getFullPathName()); };

        // Tidies up a folder that the removal left empty, one level up and no further. The two
        // root folders stay even when empty, and comparing without regard to case keeps them when
        // their paths are spelled differently.
        if (! parentIs (folders.presetRoot) && ! parentIs (folders.productFolder)
            && ! hasChildren (parent))
            std::ignore = files.remove (parent);
    }

    StepFailure installFile (const InstallPlan::Copy& copy)
    {
        // Checked first, so a missing payload entry is a failure even where the destination exists
        // and would have been left alone.
        if (! copy.source.exists())
            return SyncFailure { SyncCode::contentMissing, syncStep::copy, copy.source,
                                 "staged payload entry is missing" };

        // Leaves the existing file as it is and doesn't count as a change.
        if (copy.onlyIfAbsent && copy.destination.exists())
            return std::nullopt;

        const auto folder = copy.destination.getParentDirectory();

        if (const auto error = files.createFolder (folder))
            return SyncFailure { SyncCode::writeFailed, syncStep::copy, folder,
                                 "could not create destination folder", error };

        // The staging folder may be another user's, who may change it since the plan was made.
        const FileOperations::Source source { resolveLinks (copy.source),
                                              resolveLinks (folders.stagingFolder),
                                              copy.sourceIdentity };

        // `whileRenaming` tells whether the copy was complete and only the last step failed, which
        // decides the text of the detail.
        if (const auto outcome = files.replaceWithCopy (source, copy.destination); outcome.error)
            return SyncFailure { SyncCode::writeFailed, syncStep::copy, copy.destination,
                                 outcome.whileRenaming
                                     ? "could not replace destination file"
                                     : "could not copy from " + copy.source.getFullPathName(),
                                 outcome.error };

        result.contentChanged = true;
        return std::nullopt;
    }

    // Call this last: once the stamp holds this version, later runs end at `isInstalled` and
    // repair nothing.
    StepFailure writeVersionStamp()
    {
        const auto stamp = getVersionStampFile();

        if (const auto error = files.replaceWithText (stamp, result.payloadVersion + "\r\n").error)
            return SyncFailure { SyncCode::stampFailed, syncStep::stamp, stamp,
                                 "sync succeeded but the version stamp could not be written",
                                 error };

        return std::nullopt;
    }

    // Overwrites the state without looking at it, so a caller that may follow a failure must check
    // for one first, as `install` does.
    void finishAs (SyncState state) { result.state = state; }

    // Records the failure, if there is one, and returns true when there is none. Some callers want
    // only the recording and ignore the return value.
    bool succeeded (const StepFailure& failure)
    {
        if (failure)
            recordFailure (*failure);

        return ! failure;
    }

    // Moves the value out of the outcome, or records the failure and returns nothing, so callers
    // need only test for a value.
    template <typename Value>
    std::optional<Value> unwrap (std::variant<Value, SyncFailure> outcome)
    {
        if (auto* value = std::get_if<Value> (&outcome))
            return std::move (*value);

        recordFailure (std::get<SyncFailure> (outcome));
        return std::nullopt;
    }

    void recordFailure (const SyncFailure& failure)
    {
        // Only the first failure is kept and logged. If the migration fails and then a copy does,
        // the result names the migration.
        if (result.state == SyncState::failed)
            return;

        result.state = SyncState::failed;
        result.code = failure.code;
        result.step = failure.step;
        result.path = failure.path.getFullPathName();
        result.detail = failure.detail;
        result.systemError = describeSystemError (failure.systemError);
        log.addFailure (result);
    }

    // The order of these members matters. Those below are initialised from `job`, and since
    // destruction runs backwards, the log goes before the lock.
    const FactorySync& job;
    const std::atomic<bool>& cancelRequested;
    const FactoryFolders& folders = job.folders;
    FileOperations& files = job.files;
    MachineWideLock lock { job.lockName };
    SyncLog log { folders, job.productName };
    FactorySyncResult result;
};

FactorySync::FactorySync (const Environment& environment, FileOperations& fileOperations)
    : FactorySync (foldersOf (environment), product::name, fileOperations)
{
    // Replaces the name that the other constructor derived from the product with the one that the
    // environment gives.
    lockName = environment.installLockName;
}

// Members are initialised in the order of their declaration, so `lockName` is derived from the
// member `productName`, already filled, and not from the parameter, which has been moved from.
FactorySync::FactorySync (FactoryFolders foldersToUse,
                          juce::String product,
                          FileOperations& fileOperations,
                          std::chrono::milliseconds timeout)
    : folders (std::move (foldersToUse)),
      productName (std::move (product)),
      lockName (Environment::getInstallLockName (productName)),
      files (fileOperations),
      lockTimeout (timeout)
{
}

FactorySyncResult FactorySync::run (const std::atomic<bool>& cancelRequested) const
{
    // The temporary lives until the end of this statement, so the lock it holds outlasts
    // `perform`. Nothing is kept in the job, so it can be run again.
    return Run (*this, cancelRequested).perform();
}

juce::String FactorySync::makeSupportCode (const FactorySyncResult& result)
{
    if (result.code == SyncCode::none)
        return {};

    // Pads to two digits; a code of 10 or more would be printed as it is.
    return "VD-SYNC-" + juce::String (static_cast<int> (result.code)).paddedLeft ('0', 2);
}
