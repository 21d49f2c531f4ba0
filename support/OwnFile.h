#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

/*  Files of this user's own in a folder that other users may write too, such as the system's
    temporary folder, where a name that was checked can be swapped for a link before it is opened.
    So nothing here checks a name and then opens it: a file is opened without following a link at
    its name, and judged by what was opened. Another user's file is never written, nor one that
    has further names (a hard link to a file elsewhere), nor anything but a regular file.

    Such a folder must keep users from renaming what is not theirs (the sticky bit), as the
    system's temporary folder does. Any thread but the audio thread.
*/

/** Appends the bytes to this user's own file at that name, which it creates (for this user alone)
    when there is none; a link at the name that this user made is replaced by the new file. A file
    larger than `startAfreshAbove` bytes is emptied first. The file is left as it was, or as new,
    if the bytes cannot all be written; a failure names its reason. */
[[nodiscard]] juce::Result
appendToOwnFile (const juce::File&, std::string_view bytes, juce::int64 startAfreshAbove);

/** Creates a folder that only this user can write, or accepts one of this name that is such. */
[[nodiscard]] juce::Result makeOwnFolder (const juce::File&);

/** Tells this user's own names in a shared folder apart from those of other users: the number of
    the process's user on Linux, its logon name on Windows. */
[[nodiscard]] juce::String getUserIdentifier();
