#pragma once

#include <juce_graphics/juce_graphics.h>

/** The outline that a font draws for a character, at a height where shapes differ; empty if it
    draws none. */
inline juce::String outlineOf (const juce::Font& font, juce::juce_wchar character)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font.withHeight (100.0f), juce::String::charToString (character), 0, 0);

    juce::Path outline;
    glyphs.createPath (outline);
    return outline.toString();
}
