#include "support/ShortenedText.h"

namespace
{
// A line of a message box takes about 32 characters; a path may take two.
constexpr int longestShownName = 28;
constexpr int longestShownPath = 56;

constexpr juce::juce_wchar ellipsisCharacter = 0x2026;

/** What eliding the text's middle keeps of its two ends. */
struct KeptEnds
{
    juce::String head, tail;
};

KeptEnds keptEnds (const juce::String& text, int maximumLength)
{
    const auto kept = juce::jmax (0, maximumLength - 1);
    const auto head = (kept + 1) / 2;
    return { text.substring (0, head), text.substring (text.length() - (kept - head)) };
}
} // namespace

juce::String shortenedName (const juce::String& name)
{
    return elideMiddle (name, longestShownName);
}

juce::String shortenedPath (const juce::File& file)
{
    const auto path = file.getFullPathName();

    // Decided by the length, never by an ellipsis in the result: a folder may have one in its name.
    if (path.length() <= longestShownPath)
        return path;

    // Whole folders read better on either side, where the parts are long enough to give some up.
    const auto separator = juce::File::getSeparatorChar();
    auto [head, tail] = keptEnds (path, longestShownPath);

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

    const auto [head, tail] = keptEnds (text, maximumLength);
    return head + juce::String::charToString (ellipsisCharacter) + tail;
}
