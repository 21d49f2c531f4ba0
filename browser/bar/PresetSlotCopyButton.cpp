/*
 * Builds the button's text from the active slot and the comparison, and dims it when the slots are
 * equal.
 */
#include "browser/bar/PresetSlotCopyButton.h"

void PresetSlotCopyButton::setSlots (int activeSlot, bool areEqual)
{
    slotsEqual = areEqual;

    const juce::String relation = areEqual ? " = " : " > ";
    // A change of `areEqual` changes the text too, so setButtonText() also repaints the dimming.
    setButtonText (activeSlot == 0 ? "A" + relation + "B" : "B" + relation + "A");
}

void PresetSlotCopyButton::drawButtonText (juce::Graphics& g)
{
    g.setColour (
        findColour (juce::ToggleButton::textColourId).withAlpha (drawing::alphaFor (! slotsEqual)));
    FilledButton::drawButtonText (g);
}
