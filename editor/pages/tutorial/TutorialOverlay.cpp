/*
 * Gives the bubble only those clicks that its own hitTest accepts, asked in the bubble's
 * coordinates, and tints the rest with the background colour at 15 percent opacity.
 */
#include "editor/pages/tutorial/TutorialOverlay.h"

#include "editor/style/VerdantineLookAndFeel.h"

TutorialManager::Overlay::Overlay()
{
    setInterceptsMouseClicks (false, true);
    addAndMakeVisible (bubble);
}

bool TutorialManager::Overlay::hitTest (int x, int y)
{
    return bubble.getBounds().contains (x, y)
           && bubble.hitTest (x - bubble.getX(), y - bubble.getY());
}

void TutorialManager::Overlay::paint (juce::Graphics& g)
{
    constexpr float dimming = 0.15f;

    g.fillAll (findColour (VerdantineLookAndFeel::backgroundColourId).withAlpha (dimming));
}
