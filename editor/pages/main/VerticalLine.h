#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A one-pixel divider down the middle of its bounds. */
class VerticalLine final : public juce::Component
{
public:
    void paint (juce::Graphics&) override;
};
