/*
 * Strokes a combo box's frame, inset by 1.5 pixels, with its brackets set by the heights a quarter
 * and three quarters down (5 and 15 in a box 20 high, before pixelCentre). The colour is looked up
 * here, not on the box, so a box's own colours do not change it.
 */
#include "editor/style/PellucidorLookAndFeel.h"

#include "editor/style/Drawing.h"

void PellucidorLookAndFeel::drawComboBoxFrame (juce::Graphics& g,
                                               int width,
                                               int height,
                                               juce::ComboBox&)
{
    const auto bounds = juce::Rectangle (width, height).toFloat();
    const auto frame = drawing::capBrackets (bounds.reduced (1.5f),
                                             drawing::pixelCentre (0.25f * bounds.getHeight()),
                                             drawing::pixelCentre (0.75f * bounds.getHeight()));

    drawing::stroke (g, frame, findColour (juce::Slider::trackColourId));
}
