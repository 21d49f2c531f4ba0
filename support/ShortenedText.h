#pragma once

#include <juce_core/juce_core.h>

/*  Names and paths as a message shows them. A long one keeps its start and its end around an
    ellipsis, so that a message still says what failed and where, and fits its box. Any thread.
*/

[[nodiscard]] juce::String shortenedName (const juce::String& name);

[[nodiscard]] juce::String shortenedPath (const juce::File&);

/** The text, or its start and end around an ellipsis in `maximumLength` characters in all. */
[[nodiscard]] juce::String elideMiddle (const juce::String& text, int maximumLength);
