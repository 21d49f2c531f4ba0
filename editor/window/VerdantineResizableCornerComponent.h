#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The window's resize handle, hatched in the accent colour. */
class VerdantineResizableCornerComponent final : public juce::ResizableCornerComponent
{
public:
    using ResizableCornerComponent::ResizableCornerComponent;

    void paint (juce::Graphics&) override;
};
