/*
 * Picks a row of the table first and a character within it second, so a row with a single
 * character comes up as often as one with thousands.
 */
#include "tests/helpers/RandomText.h"

#include <utility>

juce::String makeRandomText (juce::Random& random, int length)
{
    // The first and last character of each script.
    constexpr std::pair<juce::juce_wchar, juce::juce_wchar> scripts[] {
        { 0x20, 0x7e },        { '"', '"' },       { '&', '\'' },      { '<', '>' },
        { 0x01, 0x1f },        { 0x7f, 0x9f },     { 0xa0, 0x24f },    { 0x370, 0x3ff },
        { 0x400, 0x4ff },      { 0x530, 0x5ff },   { 0x600, 0x6ff },   { 0x900, 0x97f },
        { 0xe00, 0xe7f },      { 0x10a0, 0x10ff }, { 0x1200, 0x137f }, { 0x3040, 0x30ff },
        { 0x4e00, 0x9fff },    { 0xac00, 0xd7a3 }, { 0xe000, 0xffff }, { 0x1f300, 0x1faff },
        { 0x10000, 0x10ffff },
    };

    juce::String text;
    // UTF-8 takes at most four bytes for a character.
    text.preallocateBytes (static_cast<size_t> (length) * 4);

    for (int index = 0; index < length; ++index)
    {
        const auto& [first, last] =
            scripts[random.nextInt (static_cast<int> (std::size (scripts)))];
        // nextInt leaves out its bound, hence the 1: a row with one character asks for nextInt
        // (1), which is 0.
        const auto offset = random.nextInt (static_cast<int> (last - first) + 1);
        text += juce::String::charToString (first + static_cast<juce::juce_wchar> (offset));
    }

    return text;
}
