/*
 * Paints in layers, so the order matters: the dimming covers whatever was drawn before, the box
 * goes over it and the title bar over the box.
 */
#include "editor/pages/AlertBox.h"

#include "editor/style/VerdantineLookAndFeel.h"

void paintAlertBox (juce::Graphics& g,
                    const juce::Component& component,
                    juce::Rectangle<int> box,
                    juce::Rectangle<int> titleBar)
{
    constexpr float dimming = 0.8f;
    constexpr float titleBarTint = 0.2f;

    const auto background = component.findColour (VerdantineLookAndFeel::backgroundColourId);
    const auto foreground = component.findColour (VerdantineLookAndFeel::foregroundColourId);

    g.fillAll (juce::Colours::black.withAlpha (dimming));
    g.setColour (background);
    g.fillRect (box);
    // A fifth of the way from the background to the foreground colour.
    g.setColour (background.interpolatedWith (foreground, titleBarTint));
    g.fillRect (titleBar);
}
