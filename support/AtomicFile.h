#pragma once

#include <juce_core/juce_core.h>

/*  Each of these replaces the target or leaves it as it was; never half of each. The new content
    goes to a hidden file beside the target, reaches the disk, and only then takes the target's
    name. The target's folder must exist. A failure carries the system's reason.

    A link that this user made at the target's name is written through: what it leads to is
    replaced, beside itself, and the link stays, as a user who keeps the file elsewhere expects
    (`resolveOwnLinks` says which links count). Content that would pass the process's file-size
    limit is refused before anything is written.

    Any thread but the audio thread.
*/

[[nodiscard]] juce::Result
writeAtomically (const juce::File& target, const void* data, size_t size);

/** Whether the names that a write makes, the target's and that of the hidden file beside it, are
    within the system's limits on lengths. A write to a target without room fails at once. */
[[nodiscard]] bool hasRoomForName (const juce::File& target);

/** Writes the text as UTF-8, with its line endings as they are. */
[[nodiscard]] juce::Result writeAtomically (const juce::File& target, const juce::String& text);

/** Copies a regular file of at most `maximumSize` bytes, read as the checked read reads it. */
[[nodiscard]] juce::Result
copyAtomically (const juce::File& source, const juce::File& target, juce::int64 maximumSize);
