#pragma once

#include "editor/widgets/LabelKnob.h"

/** The wet/dry mix on a page of its own, as its parameter adapter offers it. Message thread only.
 */
class WetDryMixParameterPage final : public juce::Component
{
public:
    WetDryMixParameterPage (VerdantineParameter& mix, const VerdantineContext&);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    LabelKnob knob;
};
