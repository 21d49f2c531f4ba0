#pragma once

#include <juce_core/juce_core.h>

#include <compare>
#include <cstdint>
#include <optional>

/** What a file is, whatever path leads to it: the device and inode on Linux, the volume's serial
    number and the file's index on Windows. Two paths name the same file or folder exactly when
    their identities are equal, however they are spelled, in whatever case, and through whatever
    links, bind mounts or hard links. An identity holds only while the file exists.
*/
struct FileIdentity
{
    std::uint64_t volume = 0;
    std::uint64_t file = 0;

    auto operator<=> (const FileIdentity&) const = default;

    /** Of what the path leads to, through links; nothing for a path that leads nowhere. Blocks on
        the disk; any thread. */
    [[nodiscard]] static std::optional<FileIdentity> of (const juce::File&);

    /** The same, except that a link at the path gives its own identity. */
    [[nodiscard]] static std::optional<FileIdentity> ofEntry (const juce::File&);
};

/** A name as a file system that ignores case may compare it: ASCII letters folded, and the few
   other letters and ligatures that one such system or another folds onto ASCII ones. Names that
   fold alike may name one file on such a disk. Any thread. */
[[nodiscard]] juce::String foldFileNameCase (const juce::String&);
