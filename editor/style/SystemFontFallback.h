#pragma once

#include "editor/style/CharacterCoverage.h"

#include <juce_graphics/juce_graphics.h>

#include <memory>
#include <optional>

/** Finds a font of the system for a character that the embedded typefaces lack: fontconfig on
    Linux, DirectWrite on Windows. Each look-up asks the system and may load a font, which takes
    milliseconds, so a caller keeps what it found. One thread at a time.
*/
class SystemFontFallback
{
public:
    /** The weight on the usual scale (400 regular, 700 bold), and the slant. */
    struct Style
    {
        int weight = 400;
        bool italic = false;
    };

    struct Face
    {
        juce::Typeface::Ptr typeface;

        /** What the face draws: other characters ask it first, before the system. */
        CharacterCoverage coverage;

        /** The height of its em in a line of height 1, by which its letters are sized to match
            the embedded ones; 0 leaves them at the size that the framework gives them. */
        float emHeight = 0.0f;
    };

    virtual ~SystemFontFallback() = default;

    /** The face that the system would use for this character in this style, or nothing if no
        font of the machine has it, or it has no outlines to draw.
    */
    [[nodiscard]] virtual std::optional<Face> findFaceFor (juce::juce_wchar character) = 0;
};

/** This platform's fallback for text in the given style. */
[[nodiscard]] std::unique_ptr<SystemFontFallback>
    createSystemFontFallback (SystemFontFallback::Style);
