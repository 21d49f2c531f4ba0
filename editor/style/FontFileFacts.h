#pragma once

#include "editor/style/CharacterCoverage.h"

/** The characters of a TrueType or OpenType file among Unicode's first 65536, read from its
    character map: those that map to a glyph other than the missing-character box. A file without a
    readable map covers nothing. Any thread.
*/
[[nodiscard]] CharacterCoverage readFontFileCoverage (const void* fontFile, size_t size);

/** The height of an em in a line of height 1, which runs from the ascender to the descender as the
    framework measures a font; 0 if the file does not say. Any thread.
*/
[[nodiscard]] float readFontFileEmHeight (const void* fontFile, size_t size);
