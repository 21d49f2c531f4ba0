#pragma once

#include <juce_graphics/juce_graphics.h>

/** One colour for each role in the editor. */
struct ColourScheme
{
    /** "VERDANTINE", "MODERN" and "TWIN TURBO", the choices of the "colorscheme" parameter. */
    static constexpr int count = 3;

    /** An index out of range gives the nearest scheme. */
    [[nodiscard]] static ColourScheme withIndex (int index);

    juce::Colour background {}, foreground {}, accent {}, secondaryAccent {}, waveform {}, text {};
    juce::Colour subtleFill {}, waveformFill {}, panelBackground {};
    juce::Colour meterClip {}, meterTop {}, meterMiddle {}, meterBottom {};
    juce::Colour meterStyle1 {}, meterStyle2 {}, meterStyle3 {};
    juce::Colour extra1 {}, extra2 {}, extra3 {}, extra4 {}, extra5 {};
    juce::Colour foregroundAlt {}, highlight {}, textEditorBackground {}, navBarBackground {};
    juce::Colour backgroundShade1 {}, backgroundShade2 {}, backgroundShade3 {};
    juce::Colour statusGood {}, statusWarning {}, statusError {};
};
