/*
 * Keeps a library's presets and root hash as one JSON object in a file in the preset root, and
 * builds a snapshot from it again. Reading is all or nothing: one unusable entry discards the
 * whole cache.
 */
#include "presets/library/PresetCache.h"

#include "presets/format/PresetPaths.h"
#include "support/AtomicFile.h"
#include "support/CheckedRead.h"
#include "support/Json.h"

namespace
{
constexpr const char* rootHashKey = "root_hash";
constexpr const char* presetsKey = "presets";

/** Room for several hundred thousand presets. */
constexpr juce::int64 maximumCacheSize = juce::int64 { 256 } * 1024 * 1024;
} // namespace

std::optional<LibrarySnapshot> readPresetCache (const juce::File& root)
{
    const auto file = root.getChildFile (presetCacheFileName);

    const auto text = readCheckedText (file, maximumCacheSize);

    if (! text.has_value())
        return std::nullopt;

    const auto object = parseJson (*text);
    // Null if the key is absent or holds anything but an array, including the null written for an
    // empty library.
    const auto* entries = object[presetsKey].getArray();

    if (entries == nullptr)
        return std::nullopt;

    // The file stores neither isComplete nor hashedPaths, so a snapshot from the cache has their
    // defaults: true and no paths.
    LibrarySnapshot snapshot { {}, object[rootHashKey].toString() };
    snapshot.presets.reserve (static_cast<size_t> (entries->size()));

    for (const auto& entry : *entries)
    {
        auto preset = Preset::fromCacheEntry (entry.toString(), root, false);

        // The root hash would still match, and so hide the entry's preset for good.
        if (preset->getFile() == root || preset->getHash().isEmpty())
            return std::nullopt;

        snapshot.presets.push_back (std::move (preset));
    }

    return snapshot;
}

juce::Result writePresetCache (const juce::File& root, const LibrarySnapshot& snapshot)
{
    // Stays null for an empty library, which the next start therefore scans.
    juce::var entries;

    // The first append() turns the null var into an array, so even a single preset is written as a
    // list.
    for (const auto& preset : snapshot.presets)
        entries.append (preset->toCacheEntry (root));

    juce::var object;
    JsonState::createObject (object);
    JsonState::setProperty (object, rootHashKey, snapshot.rootHash);
    JsonState::setProperty (object, presetsKey, entries);

    // The `true` puts the JSON on one line, which spares a long list its indentation.
    return writeAtomically (root.getChildFile (presetCacheFileName),
                            juce::JSON::toString (object, true));
}
