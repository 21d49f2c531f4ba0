/*
 * Reads two facts straight from the bytes of a font file: which characters it maps to glyphs, and
 * how tall its em is within a line. Both start from the table directory, where findTable turns a
 * tag into an offset from the start of the file. Coverage then goes through the character map to a
 * format 4 subtable and walks its segments. Reads past the end come back empty, and the callers
 * turn that into an empty coverage or a height of 0.
 */
#include "editor/style/FontFileFacts.h"

#include <cstdint>
#include <optional>

namespace
{
/** Big-endian reads that answer nothing, rather than read past the end. */
class FontBytes
{
public:
    FontBytes (const void* data, size_t length)
        : bytes (static_cast<const uint8_t*> (data)),
          size (length)
    {
    }

    [[nodiscard]] std::optional<uint32_t> read16 (size_t offset) const
    {
        // The first test keeps the unsigned subtraction from wrapping round when the offset lies
        // beyond the end.
        if (offset > size || size - offset < 2)
            return {};

        return static_cast<uint32_t> (bytes[offset] << 8 | bytes[offset + 1]);
    }

    [[nodiscard]] std::optional<uint32_t> read32 (size_t offset) const
    {
        const auto high = read16 (offset), low = read16 (offset + 2);

        if (! high || ! low)
            return {};

        return *high << 16 | *low;
    }

    [[nodiscard]] std::optional<int> readSigned16 (size_t offset) const
    {
        // The cast to 16 bits restores the sign: 0xff06 becomes -250.
        if (const auto value = read16 (offset))
            return static_cast<int16_t> (*value);

        return {};
    }

private:
    const uint8_t* bytes;
    size_t size;
};

// The table count is at byte 4 and the records start at byte 12. Each has its tag first and its
// offset 8 bytes in. An unreadable count is taken as no tables.
std::optional<size_t> findTable (const FontBytes& font, uint32_t tag)
{
    constexpr size_t tableRecords = 12, recordSize = 16;
    const auto count = font.read16 (4).value_or (0);

    for (size_t record = 0; record < count; ++record)
    {
        const auto at = tableRecords + record * recordSize;

        if (font.read32 (at) == tag)
            if (const auto offset = font.read32 (at + 8))
                return *offset;
    }

    return {};
}

/** The subtable that maps Unicode's first 65536 characters, the format that every font has. */
std::optional<size_t> findUnicodeSubtable (const FontBytes& font, size_t characterMap)
{
    const auto count = font.read16 (characterMap + 2).value_or (0);

    for (size_t record = 0; record < count; ++record)
    {
        const auto at = characterMap + 4 + record * 8;
        const auto platform = font.read16 (at), encoding = font.read16 (at + 2);
        const auto offset = font.read32 (at + 4);
        constexpr uint32_t segmentMap = 4, unicode = 0, windows = 3, windowsUnicode = 1;

        // Subtable offsets count from the start of the character map, not of the file. Records in
        // other formats are passed over, and the first match wins.
        if (platform && encoding && offset
            && (*platform == unicode || (*platform == windows && *encoding == windowsUnicode))
            && font.read16 (characterMap + *offset) == segmentMap)
            return characterMap + *offset;
    }

    return {};
}

// Four parallel arrays describe the segments: ends, starts, deltas and range offsets, with two
// spare bytes after the ends. The file stores twice the segment count, hence the halving.
CharacterCoverage readSegments (const FontBytes& font, size_t subtable)
{
    CharacterCoverage coverage;
    const size_t segments = font.read16 (subtable + 6).value_or (0) / 2;
    const auto ends = subtable + 14, starts = ends + segments * 2 + 2;
    const auto deltas = starts + segments * 2, rangeOffsets = deltas + segments * 2;
    uint32_t next = 0;

    for (size_t segment = 0; segment < segments; ++segment)
    {
        const auto end = font.read16 (ends + segment * 2),
                   start = font.read16 (starts + segment * 2);
        const auto delta = font.read16 (deltas + segment * 2);
        const auto rangeOffsetAt = rangeOffsets + segment * 2;
        const auto rangeOffset = font.read16 (rangeOffsetAt);

        // Segments must ascend without overlapping, which also limits the loop below to 65536
        // characters in all, whatever the file says. One bad segment discards the whole coverage.
        if (! end || ! start || ! delta || ! rangeOffset || *start > *end || *start < next)
            return {};

        next = *end + 1;

        for (auto character = *start; character <= *end; ++character)
        {
            // Glyph numbers wrap at 16 bits: character 65 with a delta of 65507 gives 65572, which
            // is glyph 36.
            auto glyph = (character + *delta) & 0xffff;

            if (*rangeOffset != 0)
            {
                // The range offset counts from its own place in the file. In a segment that starts
                // at 0x30, character 0x32 reads the entry 4 bytes past that point. An entry of 0
                // means no glyph, so the delta is not added to it.
                const auto index =
                    font.read16 (rangeOffsetAt + *rangeOffset + size_t { character - *start } * 2);
                glyph = index.value_or (0) == 0 ? 0 : (*index + *delta) & 0xffff;
            }

            // Glyph 0 is the missing-character box, and 0xffff is no character but the end mark of
            // the segment list.
            if (glyph != 0 && character != 0xffff)
                coverage.addRange (static_cast<juce::juce_wchar> (character),
                                   static_cast<juce::juce_wchar> (character));
        }
    }

    return coverage;
}

} // namespace

CharacterCoverage readFontFileCoverage (const void* fontFile, size_t size)
{
    const FontBytes font (fontFile, size);
    const auto characterMap = findTable (font, 0x636d6170); // "cmap"

    if (! characterMap)
        return {};

    const auto subtable = findUnicodeSubtable (font, *characterMap);

    if (! subtable)
        return {};

    return readSegments (font, *subtable);
}

float readFontFileEmHeight (const void* fontFile, size_t size)
{
    const FontBytes font (fontFile, size);
    const auto header = findTable (font, 0x68656164);           // "head"
    const auto horizontalHeader = findTable (font, 0x68686561); // "hhea"

    if (! header || ! horizontalHeader)
        return 0.0f;

    const auto unitsPerEm = font.read16 (*header + 18);
    const auto ascender = font.readSigned16 (*horizontalHeader + 4);
    const auto descender = font.readSigned16 (*horizontalHeader + 6);

    // An ascender above the descender keeps the divisor positive. With 1000 units per em, 950 and
    // -250, the result is 1000 / 1200, about 0.83.
    if (! unitsPerEm || ! ascender || ! descender || *ascender <= *descender)
        return 0.0f;

    return static_cast<float> (*unitsPerEm) / static_cast<float> (*ascender - *descender);
}
