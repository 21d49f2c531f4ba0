#include "presets/library/PresetScan.h"

#include "presets/format/PresetPaths.h"
#include "presets/format/PresetReader.h"
#include "presets/library/PresetFolder.h"

std::optional<LibrarySnapshot> scanPresets (const juce::File& root,
                                            const PresetReader& reader,
                                            const std::atomic<bool>& cancelled,
                                            const std::function<void (ScanStatus)>& reportProgress)
{
    constexpr size_t filesPerReport = 10;

    // One walk serves the list and its hash, so the hash never vouches for a file that came later.
    const auto paths = findPresetFiles (root, cancelled);
    PresetList presets;

    for (size_t done = 0; done < paths.size() && ! cancelled;)
    {
        if (auto preset = reader.readEitherFormat (fileAt (root, paths[done]), false).preset)
            presets.push_back (std::move (preset));

        if (++done % filesPerReport == 0)
            reportProgress ({ static_cast<float> (done) / static_cast<float> (paths.size()),
                              static_cast<int> (presets.size()) });
    }

    if (cancelled)
        return std::nullopt;

    return LibrarySnapshot { std::move (presets), computeRootHash (paths) };
}
