#pragma once

#include "presets/format/Preset.h"

#include <optional>

/** The relative paths that a root hash was computed from. Knowing them, the library takes a file
    that it has saved itself into its root hash without walking the folder again. For one thread at
    a time.
*/
class HashedPaths
{
public:
    /** The paths of those presets that a walk would list, if they are what `rootHash` covers. It
        covers more when the folder holds files that are no presets. */
    [[nodiscard]] static std::optional<HashedPaths>
    ofLibrary (const PresetList&, const juce::File& root, const juce::String& rootHash);

    /** These paths, if they are what `rootHash` covers. */
    [[nodiscard]] static std::optional<HashedPaths> ofPaths (const std::vector<juce::String>&,
                                                             const juce::String& rootHash);

    /** The paths that a walk finds now, if they are what `rootHash` covers. */
    [[nodiscard]] static std::optional<HashedPaths> ofFolder (const juce::File& root,
                                                              const juce::String& rootHash);

    /** Adds the file if a walk would list it, and returns the root hash of all the paths. */
    [[nodiscard]] juce::String add (const juce::File&, const juce::File& root);

private:
    explicit HashedPaths (std::vector<std::string> sortedPaths);

    [[nodiscard]] static std::optional<HashedPaths> ifCovered (std::vector<std::string> paths,
                                                               const juce::String& rootHash);

    /** In UTF-8 and in order, as the hash sorts them, without repeats. */
    std::vector<std::string> paths;
};
