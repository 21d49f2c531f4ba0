/*
 * Splits the bytes of a size-limited text file into lines in a single pass and keeps the valid,
 * non-empty ones.
 */
#include "presets/library/LineFile.h"

#include "support/CheckedRead.h"

#include <algorithm>

std::optional<std::vector<juce::String>> readLines (const juce::File& file)
{
    constexpr auto maximumSize = juce::int64 { 16 } * 1024 * 1024;
    std::vector<juce::String> lines;

    if (! file.exists())
        return lines;

    const auto bytes = readCheckedFile (file, maximumSize);

    if (! bytes.has_value())
        return std::nullopt;

    // The explicit length of 3 keeps the null character in the set; without it the view would stop
    // there.
    constexpr std::string_view lineEnds { "\r\n\0", 3 };
    const std::string_view text (bytes->begin(), bytes->getSize());

    for (size_t start = 0; start < text.size();)
    {
        const auto end = std::min (text.find_first_of (lineEnds, start), text.size());
        const auto line = text.substr (start, end - start);
        const auto length = static_cast<int> (line.size());

        if (length > 0 && juce::CharPointer_UTF8::isValidString (line.data(), length))
            lines.push_back (juce::String::fromUTF8 (line.data(), length));

        // In "a\r\nb" the pieces are "a", an empty one and "b", so the length check makes a pair
        // of line ends count as one. After a last line without an end, start passes the size and
        // the loop stops.
        start = end + 1;
    }

    return lines;
}
