#include "support/ShortenedText.h"

namespace
{
// A line of a message box takes about 32 characters; a path may take two.
constexpr int longestShownName = 28;
constexpr int longestShownPath = 56;

constexpr juce::juce_wchar ellipsisCharacter = 0x2026;
} // namespace

juce::String shortenedName (const juce::String& name)
{
    return elideMiddle (name, longestShownName);
}

juce::String shortenedPath (const juce::File& file)
{
    const auto path = file.getFullPathName();
    const auto elided = elideMiddle (path, longestShownPath);
    const auto ellipsis = elided.indexOfChar (ellipsisCharacter);

    if (ellipsis < 0)
        return elided;

    // Whole folders read better on either side, where the parts are long enough to give some up.
    const auto separator = juce::File::getSeparatorChar();
    auto head = elided.substring (0, ellipsis);
    auto tail = elided.substring (ellipsis + 1);

    if (const auto end = head.lastIndexOfChar (separator); end > 0)
        head = head.substring (0, end + 1);

    if (const auto start = tail.indexOfChar (separator); start >= 0 && start < tail.length() - 1)
        tail = tail.substring (start);

    return head + juce::String::charToString (ellipsisCharacter) + tail;
}

juce::String elideMiddle (const juce::String& text, int maximumLength)
{
    if (text.length() <= maximumLength)
        return text;

    const auto kept = juce::jmax (0, maximumLength - 1);
    const auto head = (kept + 1) / 2;
    return text.substring (0, head) + juce::String::charToString (ellipsisCharacter)
           + text.substring (text.length() - (kept - head));
}
