#pragma once

#include "editor/displays/TickMeter.h"
#include "editor/pages/main/MainPageLayout.h"
#include "editor/pages/main/VerticalLine.h"
#include "editor/widgets/PellucidorMiniLabelKnob.h"

namespace vtn
{
class AudioMeter;
}

/** The main page's controls for its input or its output: a gain knob above a level meter. */
class GainColumn
{
public:
    GainColumn (const juce::String& captionText,
                VerdantineParameter& gain,
                const juce::String& tooltip,
                TickMeter::Layout,
                const VerdantineContext&);

    /** Gives the meter two columns for exactly two channels, and otherwise one. */
    void connectMeter (const vtn::AudioMeter& peak, const vtn::AudioMeter& rms, int numChannels);

    void addTo (juce::Component& page);
    void setBounds (const MainPageLayout::GainColumn&);

private:
    VerdantineLabel caption;
    PellucidorMiniLabelKnob knob;
    TickMeter meter;
    VerticalLine divider;
};
