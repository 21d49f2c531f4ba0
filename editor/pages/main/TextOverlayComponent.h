#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A large word over a translucent wash, which takes the clicks meant for what lies below. */
class TextOverlayComponent final : public juce::Component
{
public:
    explicit TextOverlayComponent (juce::String textToShow);

    void paint (juce::Graphics&) override;

private:
    juce::String text;
};
