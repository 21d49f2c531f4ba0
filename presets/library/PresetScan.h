#pragma once

#include "presets/library/LibrarySnapshot.h"
#include "presets/library/ScanStatus.h"

#include <atomic>
#include <functional>
#include <optional>

class PresetReader;

/** Reads every preset under the root and skips the files that are none.

    The root hash leaves out the files that could not be read as presets, so that the next start,
    finding them, reads the folder again; a file may be half written, by another program or a sync
    client. Such a file, or a migration of the older layout under way, leaves the library
    incomplete.

    Blocks on the disk. Reports after every tenth file, on the calling thread, and returns nothing
    once the flag is set.
*/
[[nodiscard]] std::optional<LibrarySnapshot>
scanPresets (const juce::File& root,
             const PresetReader&,
             const std::atomic<bool>& cancelled,
             const std::function<void (ScanStatus)>& reportProgress);
