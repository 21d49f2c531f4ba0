#pragma once

#include "presets/factory/FactoryFolders.h"
#include "presets/factory/FactorySyncResult.h"
#include "presets/factory/FileOperations.h"

#include <atomic>
#include <chrono>

struct Environment;

/** Copies the content that the installer left in the staging folder into the user's documents.

    A version stamp in the preset root, written last, is the only memory between runs: whatever
    stops a run, the next one finishes the job. A machine-wide lock keeps runs apart.
*/
class FactorySync
{
public:
    static constexpr std::chrono::milliseconds defaultLockTimeout { 10000 };

    /** Construction touches no file. The second form takes the lock that the product of that name
        takes. */
    explicit FactorySync (const Environment&, FileOperations& = FileOperations::real());
    FactorySync (FactoryFolders,
                 juce::String productName,
                 FileOperations& = FileOperations::real(),
                 std::chrono::milliseconds lockTimeout = defaultLockTimeout);

    /** Blocks on the disk and the lock, so it belongs on a worker thread. Another thread may set
        the flag to end it early. Failures are reported in the result, never thrown.
    */
    [[nodiscard]] FactorySyncResult run (const std::atomic<bool>& cancelRequested) const;

    /** "VD-SYNC-02" for code 2; empty when nothing failed. */
    [[nodiscard]] static juce::String makeSupportCode (const FactorySyncResult&);

private:
    class Run;

    FactoryFolders folders;
    juce::String productName;
    juce::String lockName;
    FileOperations& files;
    std::chrono::milliseconds lockTimeout;
};
