#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** The files and folders directly in a folder, hidden ones included, in order of name. */
[[nodiscard]] juce::Array<juce::File> listChildren (const juce::File& folder);

[[nodiscard]] bool hasChildren (const juce::File& folder);

/** Applies an untrusted path, with either kind of slash, to a folder. Gives nothing for a path
    that is absolute or that the system would read differently. The result may still lie outside
    the folder, through ".." or a link.
*/
[[nodiscard]] std::optional<juce::File> applyRelativePath (const juce::File& folder,
                                                           const juce::String& path);

/** Where the file really is, or would be if it were created. */
[[nodiscard]] juce::File resolveLinks (const juce::File&);

/** The same for its folder alone: removing or replacing a link affects the link alone. */
[[nodiscard]] juce::File resolveParentLinks (const juce::File&);

/** Compares the paths as they are written. */
[[nodiscard]] bool isAtOrBelow (const juce::File& file, const juce::File& folder);
