#pragma once

#include "presets/factory/FactorySyncResult.h"
#include "presets/library/LibrarySnapshot.h"
#include "presets/library/ScanStatus.h"
#include "support/Environment.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

class PresetReader;

/** The thread that installs the factory content and scans the preset folder, one job at a time.

    It shares nothing with the library and reports by action messages. A job that is not cancelled
    ends with scanCompleted or scanSkipped, whereupon the receiver calls finish(). The const
    functions are for any thread, the others for one thread at a time.
*/
class LibraryWorker
{
public:
    static constexpr const char* scanProgress = "scan_progress";
    static constexpr const char* scanCompleted = "scan_completed";
    static constexpr const char* scanSkipped = "scan_skipped";

    LibraryWorker (Environment, const PresetReader&, const juce::ActionBroadcaster&);

    /** Cancels the job, which stops at its next file, and waits for it. */
    ~LibraryWorker();

    /** Installs the factory content, then scans unless the cached library is still right. */
    void startStartupJob (std::optional<juce::String> cachedRootHash);
    void startScan();

    /** Waits for the thread to end. Returns what it found, unless it skipped the scan. */
    std::optional<LibrarySnapshot> finish();

    /** After finish() of a skipped scan: the paths that the cached root hash was found to cover,
        unless the cache was taken unchecked. */
    [[nodiscard]] std::vector<juce::String> takeCheckedPaths();

    /** Once the cache is confirmed, later instances in this process take it unchecked. */
    void setCacheConfirmed (bool);

    /** The same for any thread, also once the root's workers are gone. */
    static void setCacheConfirmed (const juce::File& presetRoot, bool);

    /** True from the start of a job until finish(). No other job starts meanwhile. */
    [[nodiscard]] bool hasJob() const { return busy; }

    [[nodiscard]] ScanStatus getStatus() const { return { progress, presetsFound }; }
    [[nodiscard]] FactorySyncResult getLastSyncResult() const;

private:
    /** What the instances in one process have learnt about one preset root. */
    struct SharedFlags
    {
        std::atomic<bool> contentSynced { false };
        std::atomic<bool> cacheConfirmed { false };
    };

    [[nodiscard]] static SharedFlags& sharedFlagsFor (const juce::File& presetRoot);

    void start (const std::function<void()>& job);
    void runStartupJob (const std::optional<juce::String>& cachedRootHash);
    [[nodiscard]] bool syncFactoryContent();
    [[nodiscard]] bool isCacheCurrent (const juce::String& cachedRootHash);
    void scan();

    const Environment environment;
    const PresetReader& reader;
    const juce::ActionBroadcaster& broadcaster;
    SharedFlags& sharedFlags;

    std::atomic<bool> busy { false };
    std::atomic<bool> cancelRequested { false };
    std::atomic<float> progress { 0.0f };
    std::atomic<int> presetsFound { 0 };

    /** The thread's own until it has been joined. */
    std::optional<LibrarySnapshot> scanResult;
    std::vector<juce::String> checkedPaths;

    mutable std::mutex syncMutex;
    FactorySyncResult lastSyncResult;

    std::thread thread;

    JUCE_DECLARE_NON_COPYABLE (LibraryWorker)
};
