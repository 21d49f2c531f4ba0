#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/*  The one way the product reads a file, whatever wrote it. A file is read only when it is a
    regular file (a link to one will do) of at most `maximumSize` bytes. A pipe or a device is
    never opened for reading, so it can neither block the caller nor feed it without end.

    Nothing is returned for a file that is missing, not a regular file, too large or unreadable:
    to a caller they are all a damaged file. Any thread but the audio thread.
*/

[[nodiscard]] std::optional<juce::MemoryBlock> readCheckedFile (const juce::File&,
                                                                juce::int64 maximumSize);

/** The same as text, decoded as the framework decodes a file's text (UTF-8 or UTF-16). */
[[nodiscard]] std::optional<juce::String> readCheckedText (const juce::File&,
                                                           juce::int64 maximumSize);
