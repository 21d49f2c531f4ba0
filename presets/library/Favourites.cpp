/*
 * Keeps the marks in memory together with a copy from the last load or save. The difference
 * between the two sets is what this instance has changed, and save() applies just that to the
 * file's present lines.
 */
#include "presets/library/Favourites.h"

#include "presets/format/PresetPaths.h"
#include "presets/library/LineFile.h"
#include "support/AtomicFile.h"

#include <set>

Favourites::Favourites (const juce::File& presetRoot)
    : file (presetRoot.getChildFile (favouritesFileName))
{
}

void Favourites::load()
{
    const auto lines = readLines (file);
    // An unreadable file leaves both sets empty, so a later save has no removals to apply.
    hashes = lines.has_value() ? HashSet (lines->begin(), lines->end()) : HashSet();
    hashesLastStored = hashes;
}

juce::Result Favourites::save()
{
    const auto lines = readLines (file);

    if (! lines.has_value())
        return juce::Result::fail ("Could not read " + file.getFullPathName());

    // With {a, b} last stored, {b, c} here and {a, b, d} in the file, c is added and a erased,
    // which writes {b, c, d}.
    std::set<juce::String> merged (lines->begin(), lines->end());

    for (const auto& hash : hashes)
        if (! hashesLastStored.contains (hash))
            merged.insert (hash);

    for (const auto& hash : hashesLastStored)
        if (! hashes.contains (hash))
            merged.erase (hash);

    juce::MemoryOutputStream text;

    for (const auto& hash : merged)
        text << hash << "\r\n";

    auto result = writeAtomically (file, text.toUTF8());

    // Takes this instance's marks, not the merged ones. Otherwise the next save would treat d,
    // which is unknown here, as removed and erase it.
    if (result.wasOk())
        hashesLastStored = hashes;

    return result;
}

void Favourites::add (const juce::String& hash)
{
    hashes.insert (hash);
}

void Favourites::toggle (const juce::String& hash)
{
    if (hashes.erase (hash) == 0)
        hashes.insert (hash);
}

void Favourites::prune (const PresetIndex& library)
{
    std::erase_if (hashes, [&library] (const juce::String& hash)
                   { return ! library.rowsOfHash.contains (hash); });
}
