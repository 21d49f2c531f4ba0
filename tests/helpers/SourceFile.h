#pragma once

#include <juce_core/juce_core.h>

/** A file of the source tree, such as a fixture, by its path from the root. */
[[nodiscard]] juce::File getSourceFile (const juce::String& relativePath);
