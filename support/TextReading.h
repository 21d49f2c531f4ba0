#pragma once

#include <juce_core/juce_core.h>

#include <string>

/** What the readers of JSON and of XML share. Any thread. */
namespace textReading
{
// Far above anything the product writes, and far below what a host's small thread stack bears.
inline constexpr int maximumDepth = 64;

/** Space between the parts of a text, in both formats alike. */
[[nodiscard]] constexpr bool isSpace (char character)
{
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

inline void appendAsUtf8 (std::string& characters, juce::juce_wchar character)
{
    char bytes[4] {};
    juce::CharPointer_UTF8 (bytes).write (character);
    characters.append (bytes, juce::CharPointer_UTF8::getBytesRequiredFor (character));
}
} // namespace textReading
