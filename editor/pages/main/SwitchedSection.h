#pragma once

#include "editor/pages/main/MainPageLayout.h"
#include "editor/widgets/FilledToggleButton.h"
#include "editor/widgets/PellucidorMiniLabelKnob.h"

/** A caption, an on switch and a knob: the main page's sidechain controls, or its limiter's. */
struct SwitchedSection
{
    SwitchedSection (const juce::String& captionText,
                     VerdantineParameter& switchParameter,
                     VerdantineParameter& knobParameter,
                     const VerdantineContext&);

    void addTo (juce::Component& page);
    void setBounds (const MainPageLayout::Section&);

    VerdantineLabel caption;
    FilledToggleButton onSwitch;
    PellucidorMiniLabelKnob knob;
};
