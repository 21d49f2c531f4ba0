#pragma once

#include "editor/widgets/VerdantineLabel.h"

/** The title of a section, between a short rule and a long one. */
class VerdantineSectionHeader : public VerdantineLabel
{
public:
    VerdantineSectionHeader (UiScale, const juce::String& name, const juce::String& text);

    void paint (juce::Graphics&) override;
};
