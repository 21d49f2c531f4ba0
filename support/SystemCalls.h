#pragma once

#include <juce_core/juce_core.h>

#include <filesystem>
#include <optional>

/** For the standard library's file operations, which say why they failed. */
[[nodiscard]] std::filesystem::path toSystemPath (const juce::File&);

/** A name that the system listed, unless no juce::String holds it exactly: Linux takes any bytes
    for a name, and Windows unpaired halves of a character. */
[[nodiscard]] std::optional<juce::String> nameOf (const std::filesystem::path& name);

/** Whether the entry is a link, or on Windows any other kind of redirection to elsewhere. */
[[nodiscard]] bool isLink (const std::filesystem::directory_entry&);

[[nodiscard]] juce::String getErrorText (std::error_code);

/** Whether the system's limits on the lengths of names and paths leave room for the file. Linux
    counts bytes of UTF-8: 255 in a name, or fewer where the folder's file system says so, and 4095
    in a path. Windows counts UTF-16 units: 255 in a name and 259 in a whole path, since few hosts
    opt in to longer paths. */
[[nodiscard]] bool isWithinLengthLimits (const juce::File&);
