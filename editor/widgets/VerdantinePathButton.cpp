/*
 * Fits a shape into a button and draws it either filled and outlined or as bare lines. resized
 * derives the display path from the source path, and the subclasses paint only that result, so the
 * shape follows the bounds and the scale at each layout.
 */
#include "editor/widgets/VerdantinePathButton.h"

#include "editor/style/Drawing.h"
#include "editor/style/VerdantineLookAndFeel.h"

VerdantinePathButton::VerdantinePathButton (juce::Path shape, int baseInset, UiScale scale)
    : juce::Button ({}),
      sourcePath (std::move (shape)),
      inset (baseInset),
      uiScale (scale)
{
    setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
}

void VerdantinePathButton::setHighlighted (bool shouldBeHighlighted)
{
    if (std::exchange (highlighted, shouldBeHighlighted) != shouldBeHighlighted)
        repaint();
}

void VerdantinePathButton::resized()
{
    // An inset of 4 at scale 1 leaves a 20 by 20 button an area of 12 by 12.
    const auto area = getLocalBounds().reduced (uiScale.pixels (static_cast<float> (inset)));

    // The framework leaves a path unscaled when there is no room for it.
    if (area.isEmpty())
    {
        displayPath.clear();
        return;
    }

    // Starts from the untouched source each time; fitting the last result again would pile up
    // rounding errors and could not recover from a cleared path.
    displayPath = sourcePath;
    displayPath.applyTransform (sourcePath.getTransformToScaleToFit (area.toFloat(), true));
}

void VerdantineClosedPathButton::paintButton (juce::Graphics& g, bool /*isOver*/, bool /*isDown*/)
{
    using enum VerdantineLookAndFeel::ColourIds;

    g.fillAll (findColour (juce::Label::backgroundColourId));
    // Without the highlight the shape is filled with the background colour, so only its outline
    // stands out.
    g.setColour (findColour (isHighlighted() ? accentColourId : backgroundColourId));
    g.fillPath (getDisplayPath());
    drawing::stroke (g, getDisplayPath(),
                     findColour (isHighlighted() ? accentColourId : textColourId));
}

void VerdantineOpenPathButton::paintButton (juce::Graphics& g, bool /*isOver*/, bool /*isDown*/)
{
    g.fillAll (findColour (juce::Label::backgroundColourId));
    g.setColour (findColour (VerdantineLookAndFeel::textColourId));
    g.strokePath (getDisplayPath(),
                  { 1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::rounded });
}
