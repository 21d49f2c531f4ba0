/*
 * Paints a one-pixel line down the middle of its bounds, halfway between foreground and background
 * colour.
 */
#include "editor/pages/main/VerticalLine.h"

#include "editor/style/VerdantineLookAndFeel.h"

void VerticalLine::paint (juce::Graphics& g)
{
    constexpr float towardsBackground = 0.5f;

    const auto foreground = findColour (VerdantineLookAndFeel::foregroundColourId);
    const auto background = findColour (VerdantineLookAndFeel::backgroundColourId);
    // Rounded down to a whole pixel, 16 for a width of 33, to keep the edges sharp.
    const auto x = std::floor (static_cast<float> (getWidth()) * 0.5f);

    g.setColour (foreground.interpolatedWith (background, towardsBackground));
    g.fillRect (x, 0.5f, 1.0f, static_cast<float> (getHeight()));
}
