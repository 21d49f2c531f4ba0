#pragma once

#include "editor/style/UiScale.h"

#include <juce_graphics/juce_graphics.h>

#include <array>

/** Where everything on the main page goes. No rectangle ever has a negative size. */
struct MainPageLayout
{
    using Area = juce::Rectangle<int>;

    static constexpr std::size_t numBands = 4;

    struct GainColumn
    {
        Area caption, knob, meter, divider;
    };

    struct Band
    {
        Area strip, mute, solo;
    };

    /** The sidechain's controls, or the limiter's. */
    struct Section
    {
        Area caption, onSwitch, knob;
    };

    [[nodiscard]] static MainPageLayout within (Area page, UiScale);

    GainColumn input, output;
    Area makerLogo, activeSwitch, deltaSwitch, mixKnob, productLogo;
    Area bypassText, heading;
    std::array<Band, numBands> bands;
    Section sidechain, limiter;
    Area separation, waveform;
};
