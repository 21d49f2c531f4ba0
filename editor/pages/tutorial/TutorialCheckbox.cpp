/*
 * Draws a small tick box with its label and flips the tick on a click. Drawing is done in unshrunk
 * units under a scaling transform, so the lengths below hold for any factor above zero.
 */
#include "editor/pages/tutorial/TutorialCheckbox.h"

#include "editor/style/VerdantineLookAndFeel.h"

namespace
{
constexpr float boxSize = 12.0f;
constexpr float boxCornerSize = 3.0f;
constexpr float gapBeforeLabel = 5.0f;
constexpr float tickThickness = 1.5f;
constexpr float fontHeight = 13.0f;
constexpr float inkAlpha = 0.9f;
} // namespace

TutorialManager::StyledCheckbox::StyledCheckbox (juce::String labelText)
    : label (std::move (labelText))
{
    setInterceptsMouseClicks (true, false);
}

void TutorialManager::StyledCheckbox::setTicked (bool shouldBeTicked)
{
    ticked = shouldBeTicked;
    repaint();
}

void TutorialManager::StyledCheckbox::setShrink (float factor)
{
    shrink = factor;
    repaint();
}

void TutorialManager::StyledCheckbox::mouseUp (const juce::MouseEvent& event)
{
    // A press that turned into a drag, or was released outside, leaves the tick as it was.
    if (event.mouseWasClicked() && getLocalBounds().contains (event.getPosition()))
        setTicked (! ticked);
}

void TutorialManager::StyledCheckbox::paint (juce::Graphics& g)
{
    g.addTransform (juce::AffineTransform::scale (shrink));
    // Divides by the factor that the transform applies, so that the drawing still fills the
    // component: 45 pixels at 0.5 are 90 units.
    auto area = getLocalBounds().toFloat() / shrink;
    const auto box = area.removeFromLeft (boxSize).withSizeKeepingCentre (boxSize, boxSize);
    area.removeFromLeft (gapBeforeLabel);

    // The outline runs inside the box: centred on its edge, the left side would be half cut off.
    g.setColour (findColour (VerdantineLookAndFeel::foregroundColourId).withAlpha (inkAlpha));
    g.drawRoundedRectangle (box.reduced (0.5f), boxCornerSize, 1.0f);

    if (ticked)
    {
        juce::Path tick;
        // Points within the box of 12 by 12 units, moved to the box's place when stroked.
        tick.startNewSubPath (2.5f, 6.0f);
        tick.lineTo (4.95f, 9.5f);
        tick.lineTo (9.5f, 2.5f);
        g.strokePath (tick, juce::PathStrokeType (tickThickness),
                      juce::AffineTransform::translation (box.getPosition()));
    }

    g.setFont (getLookAndFeel().getAlertWindowFont().withHeight (fontHeight));
    g.drawText (label, area, juce::Justification::centredLeft, true);
}
