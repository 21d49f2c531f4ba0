#include "presets/library/PresetScan.h"

#include "presets/factory/LegacyMigration.h"
#include "presets/format/PresetPaths.h"
#include "presets/format/PresetReader.h"
#include "presets/library/PresetFolder.h"
#include "support/SystemCalls.h"

#if JUCE_WINDOWS
#include <windows.h>
#endif

namespace
{
/** Whether the next attempt may read a file that gave no preset now: a disk that is away for a
    moment, permissions, or another program or a sync client that is still writing it. */
bool mayBeReadLater (const juce::File& file)
{
    // Devices and pipes are never opened, since they may block; they are no presets anyway.
    if (isDeviceName (file.getFileName()))
        return false;

#if JUCE_WINDOWS
    // Past 260 characters, a path is only known to the system in its long form.
    const auto attributes = GetFileAttributesW (toLongPath (file).c_str());
    return attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
#else
    std::error_code error;
    const auto status = std::filesystem::status (toSystemPath (file), error);
    return ! exists (status) || is_regular_file (status);
#endif
}
} // namespace

std::optional<LibrarySnapshot> scanPresets (const juce::File& root,
                                            const PresetReader& reader,
                                            const std::atomic<bool>& cancelled,
                                            const std::function<void (ScanStatus)>& reportProgress)
{
    constexpr size_t filesPerReport = 10;

    // A migration moves the user's presets out of the root and back, under way before the walk
    // or starting during it.
    auto isComplete = ! LegacyMigration::isUnderway (root);

    // One walk serves the list and its hash, so the hash never vouches for a file that came later,
    // nor for one that could not be read: the next start, finding it, reads the folder again.
    const auto listing = listPresetFiles (root, cancelled);
    const auto& paths = listing.paths;
    std::vector<juce::String> pathsRead;
    PresetList presets;
    isComplete = isComplete && ! listing.missedSome;

    for (size_t done = 0; done < paths.size() && ! cancelled;)
    {
        const auto file = fileAt (root, paths[done]);
        auto preset = reader.readEitherFormat (file, false).preset;

        if (preset == nullptr && mayBeReadLater (file))
            isComplete = false;
        else
            pathsRead.push_back (paths[done]);

        if (preset != nullptr)
            presets.push_back (std::move (preset));

        if (++done % filesPerReport == 0)
            reportProgress ({ static_cast<float> (done) / static_cast<float> (paths.size()),
                              static_cast<int> (presets.size()) });
    }

    if (cancelled)
        return std::nullopt;

    isComplete = isComplete && ! LegacyMigration::isUnderway (root);

    auto rootHash = computeRootHash (pathsRead);
    return LibrarySnapshot { std::move (presets), std::move (rootHash), isComplete,
                             std::move (pathsRead) };
}
