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
