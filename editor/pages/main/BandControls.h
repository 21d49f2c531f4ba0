#pragma once

#include "editor/pages/main/MainPageLayout.h"
#include "editor/widgets/FilledToggleButton.h"
#include "editor/widgets/VerticalSliderMacroComponent.h"
#include "processor/adapters/PellucidorParamStorage.h"

struct VerdantineContext;

/** The main page's controls for one portion of the envelope. */
struct BandControls
{
    /** Bands count from 0, in the order attack, decay, sustain, release. */
    BandControls (std::size_t band, const PellucidorParamStorage&, const VerdantineContext&);

    void addTo (juce::Component& page);
    void setBounds (const MainPageLayout::Band&);

    VerticalSliderMacroComponent strip;
    FilledToggleButton mute, solo;
};
