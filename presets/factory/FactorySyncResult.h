#pragma once

#include <juce_core/juce_core.h>

enum class SyncState
{
    idle, ///< Not run, not finished, or cancelled.
    skipped,
    upToDate,
    synced,
    failed
};

/** Users quote these numbers to support, so they never change. */
enum class SyncCode
{
    none = 0,
    noDocumentsFolder = 1,
    presetRootNotWritable = 2,
    contentMissing = 3,
    badManifest = 4,
    backupFailed = 5,
    writeFailed = 6,
    stampFailed = 7
};

/** The outcome of one installation of the factory content, with its first failure if any. */
struct FactorySyncResult
{
    SyncState state = SyncState::idle;
    SyncCode code = SyncCode::none;
    juce::String step;        ///< "probe", "payload", "migrate", "copy", "stamp" or "unexpected".
    juce::String path;        ///< The file or folder that the failure concerns.
    juce::String systemError; ///< Number and text of the failing call's error; may be empty.
    juce::String detail;
    juce::String payloadVersion;
    juce::String logFile;        ///< Empty when the run had nothing to log, or no place took it.
    juce::String logFailure;     ///< Why each place refused the log, when none took it.
    bool contentChanged = false; ///< Something was written or removed, even if the run failed.
};
