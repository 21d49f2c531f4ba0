#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

/** The lines of a small text file, whatever ends them, without those that are empty or not UTF-8.

    A file that is missing has no lines. Nothing is returned for one that exists but cannot be
    read, is far too large to be a list, or is not a regular file.
*/
[[nodiscard]] std::optional<std::vector<juce::String>> readLines (const juce::File&);
