/*
 * Draws an SVG logo over the whole component and sets a tooltip that is put together once, in the
 * constructor.
 */
#include "editor/widgets/PluginInfoComponent.h"

#include "editor/style/VerdantineLookAndFeel.h"
#include "support/Product.h"

PluginInfoComponent::PluginInfoComponent (const void* svgData,
                                          int svgSize,
                                          juce::Colour artworkColour)
    : logo (svgData, svgSize, artworkColour)
{
    constexpr auto architecture = " Intel";

    SettableTooltipClient::setTooltip (juce::String (product::name) + " version " + product::version
                                       + architecture);
}

void PluginInfoComponent::paint (juce::Graphics& g)
{
    // The colour is looked up at each paint, so a changed scheme shows with the next repaint.
    logo.draw (g, getLocalBounds().toFloat(),
               findColour (VerdantineLookAndFeel::foregroundColourId));
}
