#pragma once

#include <juce_core/juce_core.h>

/** The editor's texts beyond ASCII. The embedded typefaces must have their characters. */
namespace symbols
{
[[nodiscard]] inline juce::String minusInfinity()
{
    return juce::String::fromUTF8 ("-\xe2\x88\x9e");
}

[[nodiscard]] inline juce::String delta()
{
    return juce::String::fromUTF8 ("\xe2\x88\x86");
}
} // namespace symbols
