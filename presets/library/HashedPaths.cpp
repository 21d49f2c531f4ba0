#include "presets/library/HashedPaths.h"

#include "presets/format/PresetPaths.h"
#include "presets/library/PresetFolder.h"

#include <algorithm>

namespace
{
bool isBefore (const juce::String& a, const juce::String& b)
{
    return a.compare (b) < 0;
}
} // namespace

HashedPaths::HashedPaths (std::vector<juce::String> sortedPaths) : paths (std::move (sortedPaths))
{
}

std::optional<HashedPaths> HashedPaths::ofLibrary (const PresetList& presets,
                                                   const juce::File& root,
                                                   const juce::String& rootHash)
{
    std::vector<juce::String> listed;
    listed.reserve (presets.size());

    for (const auto& preset : presets)
        if (const auto path = relativePathOf (preset->getFile(), root);
            preset->getFile().isAChildOf (root) && isListedPresetPath (path))
            listed.push_back (path);

    return ifCovered (std::move (listed), rootHash);
}

std::optional<HashedPaths> HashedPaths::ofFolder (const juce::File& root,
                                                  const juce::String& rootHash)
{
    const std::atomic<bool> neverCancelled { false };
    return ifCovered (findPresetFiles (root, neverCancelled), rootHash);
}

std::optional<HashedPaths> HashedPaths::ifCovered (std::vector<juce::String> paths,
                                                   const juce::String& rootHash)
{
    std::ranges::sort (paths, isBefore);
    const auto repeats = std::ranges::unique (paths);
    paths.erase (repeats.begin(), repeats.end());

    if (computeRootHash (paths) != rootHash)
        return std::nullopt;

    return HashedPaths (std::move (paths));
}

juce::String HashedPaths::add (const juce::File& file, const juce::File& root)
{
    if (const auto path = relativePathOf (file, root);
        file.isAChildOf (root) && isListedPresetPath (path))
        if (const auto place = std::ranges::lower_bound (paths, path, isBefore);
            place == paths.end() || *place != path)
            paths.insert (place, path);

    return computeRootHash (paths);
}
