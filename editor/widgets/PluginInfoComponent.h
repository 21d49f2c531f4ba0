#pragma once

#include "editor/style/RecolouredSvg.h"

/** A logo in the scheme's foreground colour, with the product's name and version as its tooltip.
    Message thread only.
*/
class PluginInfoComponent : public juce::Component, public juce::SettableTooltipClient
{
public:
    /** artworkColour is the one colour that the SVG is drawn in. */
    PluginInfoComponent (const void* svgData, int svgSize, juce::Colour artworkColour);

    void paint (juce::Graphics&) override;

private:
    RecolouredSvg logo;
};
