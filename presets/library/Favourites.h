#pragma once

#include "presets/library/PresetIndex.h"

/** One instance's view of the file ".favorites", which all of the user's instances share.

    A mark is the hash of a preset's sound, so it survives renaming and moving the file. Not
    thread-safe.
*/
class Favourites
{
public:
    explicit Favourites (const juce::File& presetRoot);

    void load();

    /** Applies the changes made here since the last load or save to what the file holds now, so
        that other instances' marks survive. After a failure they are still pending. */
    [[nodiscard]] juce::Result save();

    void add (const juce::String& hash);
    void toggle (const juce::String& hash);

    /** Drops the marks that belong to no preset of the library. */
    void prune (const PresetIndex& library);

    [[nodiscard]] const HashSet& getHashes() const { return hashes; }

private:
    juce::File file;
    HashSet hashes, hashesLastStored;
};
