#pragma once

#include "editor/widgets/VerdantineSliderBase.h"

struct VerdantineContext;

/** The main page's small knob: its value or caption inside a rectangular track. */
class PellucidorMiniLabelKnob : public VerdantineSliderBase
{
public:
    PellucidorMiniLabelKnob (VerdantineParameter&,
                             const VerdantineContext&,
                             bool shouldShowCaptionWhenIdle);

    void refreshValueText() override;
    void setActiveLook (bool shouldLookActive) override;

    void paint (juce::Graphics&) override;
    void resized() override;
};
