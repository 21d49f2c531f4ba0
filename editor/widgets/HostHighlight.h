#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class VerdantineParameter;

/** The frame that a control wears while the host points at its parameter. Message thread only. */
class HostHighlight
{
public:
    /** Repaints the control if the parameter's highlight has changed. A control that is buffered to
        an image would not notice its page being repainted.
    */
    void follow (const VerdantineParameter&, juce::Component& control);

    void paint (juce::Graphics&, const juce::Component& control) const;

private:
    juce::Colour colour;
};
