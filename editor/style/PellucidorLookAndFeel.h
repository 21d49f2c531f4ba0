#pragma once

#include "editor/style/VerdantineLookAndFeel.h"

/** This product's look: combo boxes have an inset frame, always in the scheme's accent. */
class PellucidorLookAndFeel final : public VerdantineLookAndFeel
{
public:
    using VerdantineLookAndFeel::VerdantineLookAndFeel;

private:
    void drawComboBoxFrame (juce::Graphics&, int width, int height, juce::ComboBox&) override;
};
