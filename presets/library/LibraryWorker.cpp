/*
 * Runs one job at a time on a background thread: a scan alone, or the factory sync followed by a
 * scan if the cached library cannot be kept. A job leaves its findings in plain members that
 * finish() may touch only after joining the thread, while progress goes out through atomics and
 * action messages. What is learnt about a preset root sits in flags shared by all workers of that
 * root in the process.
 */
#include "presets/library/LibraryWorker.h"

#include "presets/factory/FactorySync.h"
#include "presets/library/PresetFolder.h"
#include "presets/library/PresetScan.h"

#include <map>

LibraryWorker::LibraryWorker (Environment folders,
                              const PresetReader& presetReader,
                              const juce::ActionBroadcaster& reportThrough)
    : environment (std::move (folders)),
      reader (presetReader),
      broadcaster (reportThrough),
      sharedFlags (sharedFlagsFor (environment.getPresetRoot()))
{
}

LibraryWorker::~LibraryWorker()
{
    // Set before the join, or the wait would last for the whole job. The join itself cannot be
    // left out, as destroying a joinable std::thread ends the process.
    cancelRequested = true;
    finish();
}

LibraryWorker::SharedFlags& LibraryWorker::sharedFlagsFor (const juce::File& presetRoot)
{
    // References into a std::map survive later insertions and no entry is erased, so a worker can
    // keep its reference for life. The mutex guards the map only; the flags themselves are atomic.
    static std::mutex mutex;
    static std::map<juce::String, SharedFlags> flags;

    const std::scoped_lock lock (mutex);
    return flags[presetRoot.getFullPathName()];
}

void LibraryWorker::startStartupJob (std::optional<juce::String> cachedRootHash)
{
    start ([this, hash = std::move (cachedRootHash)] { runStartupJob (hash); });
}

void LibraryWorker::startScan()
{
    start ([this] { scan(); });
}

void LibraryWorker::start (const std::function<void()>& job)
{
    // Testing and claiming in one step lets only one of two simultaneous calls through. The other
    // is dropped, not queued. As finish() joins before it clears the flag, the assignment below
    // never meets a thread that is still joinable, which would end the process.
    if (busy.exchange (true))
        return;

    progress = 0.0f;
    presetsFound = 0;

    try
    {
        thread = std::thread (job);
    }
    catch (const std::system_error&)
    {
        // A host that has run out of threads is better held up than brought down.
        job();
    }
}

std::optional<LibrarySnapshot> LibraryWorker::finish()
{
    // There is nothing to join if no job was started, or if it ran on the caller's thread.
    if (thread.joinable())
        thread.join();

    busy = false;
    // Leaves the member empty, so a result is handed out once and cannot be mistaken for that of a
    // later job.
    return std::exchange (scanResult, std::nullopt);
}

std::vector<juce::String> LibraryWorker::takeCheckedPaths()
{
    return std::exchange (checkedPaths, {});
}

void LibraryWorker::setCacheConfirmed (bool isConfirmed)
{
    sharedFlags.cacheConfirmed = isConfirmed;
}

void LibraryWorker::setCacheConfirmed (const juce::File& presetRoot, bool isConfirmed)
{
    sharedFlagsFor (presetRoot).cacheConfirmed = isConfirmed;
}

FactorySyncResult LibraryWorker::getLastSyncResult() const
{
    const std::scoped_lock lock (syncMutex);
    return lastSyncResult;
}

void LibraryWorker::runStartupJob (const std::optional<juce::String>& cachedRootHash)
{
    // Comes first because it may change the very files that the root hash covers.
    const auto contentChanged = syncFactoryContent();

    if (cancelRequested)
        return;

    // A change by the sync has to rule the cache out before isCacheCurrent() is asked, since a
    // confirmed cache makes that return true without a look at the folder.
    if (! contentChanged && cachedRootHash.has_value() && isCacheCurrent (*cachedRootHash))
        broadcaster.sendActionMessage (scanSkipped);
    else
        scan();
}

bool LibraryWorker::syncFactoryContent()
{
    if (sharedFlags.contentSynced)
        return false;

    const auto result = FactorySync (environment).run (cancelRequested);

    // In any other state the flag stays unset, so the next startup job for this root tries again.
    if (result.state == SyncState::upToDate || result.state == SyncState::synced)
        sharedFlags.contentSynced = true;

    // Taken only for the copy, so getLastSyncResult() does not wait while the sync runs.
    const std::scoped_lock lock (syncMutex);
    lastSyncResult = result;
    return result.contentChanged;
}

bool LibraryWorker::isCacheCurrent (const juce::String& cachedRootHash)
{
    if (sharedFlags.cacheConfirmed)
        return true;

    auto paths = findPresetFiles (environment.getPresetRoot(), cancelRequested);

    if (computeRootHash (paths) != cachedRootHash)
        return false;

    // They save the library a walk of the folder when it first saves a preset.
    checkedPaths = std::move (paths);
    return true;
}

void LibraryWorker::scan()
{
    scanResult = scanPresets (environment.getPresetRoot(), reader, cancelRequested,
                              [this] (ScanStatus status)
                              {
                                  // Both values are stored before the message goes out, so a
                                  // receiver that asks getStatus() finds them at least this
                                  // recent.
                                  progress = status.progress;
                                  presetsFound = status.presetsFound;
                                  broadcaster.sendActionMessage (scanProgress);
                              });

    if (scanResult.has_value())
        broadcaster.sendActionMessage (scanCompleted);
}
