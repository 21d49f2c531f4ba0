#pragma once

#include "editor/style/BracketLookAndFeel.h"

/** Shows read-outs in the display typeface. Message thread only. */
class ValueLookAndFeel final : public BracketLookAndFeel
{
public:
    juce::Font getLabelFont (juce::Label&) override;
    juce::Font getPopupMenuFont() override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;

private:
    void drawComboBoxFrame (juce::Graphics&, int width, int height, juce::ComboBox&) override;
};
