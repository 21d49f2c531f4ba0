#pragma once

#include <juce_core/juce_core.h>

#include <filesystem>

/** For the standard library's file operations, which say why they failed. */
[[nodiscard]] std::filesystem::path toSystemPath (const juce::File&);

[[nodiscard]] juce::String getErrorText (std::error_code);
