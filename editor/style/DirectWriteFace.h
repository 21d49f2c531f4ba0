#pragma once

#include "editor/style/SystemFontFallback.h"

#if JUCE_WINDOWS
#include "editor/style/ComObjects.h"

#include <dwrite_1.h>

/** A font of the system, read through DirectWrite, and drawn without hinting as the embedded
    typefaces are. Nothing if it has no face to draw with.
*/
[[nodiscard]] std::optional<SystemFontFallback::Face> openDirectWriteFace (IDWriteFont& font);

/** Whether the font has an outline for the character: a font of bitmaps only, such as some of
    colour emoji, draws nothing here. */
[[nodiscard]] bool drawsOutlineFor (IDWriteFont& font, juce::juce_wchar character);
#endif
