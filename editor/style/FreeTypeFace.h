#pragma once

#include "editor/style/SystemFontFallback.h"

#if JUCE_LINUX
/** A face of a font file, read through FreeType as it is drawn, and drawn without hinting as the
    embedded typefaces are. Faces of a collection (.ttc) are numbered from 0. Nothing if the file
    cannot be read or has no outlines.
*/
[[nodiscard]] std::optional<SystemFontFallback::Face> openFreeTypeFace (const juce::File& file,
                                                                        int faceIndex);
#endif
