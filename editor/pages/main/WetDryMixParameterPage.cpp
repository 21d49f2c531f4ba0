/*
 * Fills a page with the background colour and centres one mix knob on it.
 */
#include "editor/pages/main/WetDryMixParameterPage.h"

#include "editor/style/VerdantineLookAndFeel.h"

namespace
{
constexpr int margin = 10;
constexpr int knobsAcross = 7;
} // namespace

WetDryMixParameterPage::WetDryMixParameterPage (VerdantineParameter& mix,
                                                const VerdantineContext& context)
    : knob (mix, context, true, "MIX")
{
    addAndMakeVisible (knob);
}

void WetDryMixParameterPage::paint (juce::Graphics& g)
{
    g.fillAll (findColour (VerdantineLookAndFeel::backgroundColourId));
}

void WetDryMixParameterPage::resized()
{
    const auto inner = getLocalBounds().reduced (margin);
    // A seventh of the inner width is the knob's side: a page 720 wide leaves 700 inside the
    // margins, so the knob is 100 by 100.
    const auto side = inner.getWidth() / knobsAcross;

    knob.setBounds (inner.withSizeKeepingCentre (side, side));
}
