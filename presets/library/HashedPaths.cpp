/*
 * Keeps the list of paths behind a root hash so that one more file can be added without a walk.
 * The three factories gather candidate paths from different sources, and ifCovered() accepts them
 * only if they reproduce the given hash. After that add() keeps the list sorted and free of
 * repeats, and hashes it anew.
 */
#include "presets/library/HashedPaths.h"

#include "presets/format/PresetPaths.h"
#include "presets/library/PresetFolder.h"

#include <algorithm>

namespace
{
/** A walk of the root would list the file under this path. */
std::optional<std::string> listedPathOf (const juce::File& file, const juce::File& root)
{
    // Both tests are needed: the file must lie inside the root, and its relative path must be one
    // that a walk would list.
    if (const auto path = pathInside (file, root); path.has_value() && isListedPresetPath (*path))
        return path->toStdString();

    return std::nullopt;
}
} // namespace

HashedPaths::HashedPaths (std::vector<std::string> sortedPaths) : paths (std::move (sortedPaths)) {}

std::optional<HashedPaths> HashedPaths::ofLibrary (const PresetList& presets,
                                                   const juce::File& root,
                                                   const juce::String& rootHash)
{
    std::vector<std::string> listed;
    listed.reserve (presets.size());

    // Presets that a walk would not list are skipped, since counting them would make the hash
    // differ.
    for (const auto& preset : presets)
        if (auto path = listedPathOf (preset->getFile(), root))
            listed.push_back (std::move (*path));

    return ifCovered (std::move (listed), rootHash);
}

std::optional<HashedPaths> HashedPaths::ofPaths (const std::vector<juce::String>& paths,
                                                 const juce::String& rootHash)
{
    std::vector<std::string> listed;
    listed.reserve (paths.size());

    for (const auto& path : paths)
        listed.push_back (path.toStdString());

    return ifCovered (std::move (listed), rootHash);
}

std::optional<HashedPaths> HashedPaths::ofFolder (const juce::File& root,
                                                  const juce::String& rootHash)
{
    const std::atomic<bool> neverCancelled { false };
    // This walks the folder as it is now, so a file that has come or gone since the hash was made
    // gives nothing.
    return ofPaths (findPresetFiles (root, neverCancelled), rootHash);
}

std::optional<HashedPaths> HashedPaths::ifCovered (std::vector<std::string> paths,
                                                   const juce::String& rootHash)
{
    // In UTF-8 the order of the bytes is the order of the code points, which the hash sorts by.
    std::ranges::sort (paths);
    // unique() finds only neighbouring repeats, so it depends on the sort: {b, a, b} becomes {a,
    // b, b} and then {a, b}.
    const auto repeats = std::ranges::unique (paths);
    paths.erase (repeats.begin(), repeats.end());

    // A single missing or extra path changes the hash, and an incomplete list must not become the
    // base for add().
    if (computeRootHash (paths) != rootHash)
        return std::nullopt;

    return HashedPaths (std::move (paths));
}

juce::String HashedPaths::add (const juce::File& file, const juce::File& root)
{
    if (auto path = listedPathOf (file, root))
        if (const auto place = std::ranges::lower_bound (paths, *path);
            place == paths.end() || *place != *path)
            paths.insert (place, std::move (*path));

    return computeRootHash (paths);
}
