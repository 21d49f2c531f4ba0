/*
 * Remembers the highlight colour last seen on a parameter, so that painting needs only the
 * control; a transparent colour, which is also the initial state, means no frame.
 */
#include "editor/widgets/HostHighlight.h"

#include "processor/parameters/VerdantineParameter.h"

void HostHighlight::follow (const VerdantineParameter& parameter, juce::Component& control)
{
    const auto wanted = parameter.isHighlighted() ? parameter.getHighlightColour() : juce::Colour();

    if (std::exchange (colour, wanted) != wanted)
        control.repaint();
}

void HostHighlight::paint (juce::Graphics& g, const juce::Component& control) const
{
    if (colour.isTransparent())
        return;

    g.setColour (colour);
    g.drawRect (control.getLocalBounds());
}
