/*
 * Lays a label over a toggle button whose own drawing is switched off, so only the text is seen.
 */
#include "editor/widgets/VerdantineLabelButton.h"

VerdantineLabelButton::VerdantineLabelButton (VerdantineParameter& boundParameter,
                                              ManagedTimerSource& timerSource,
                                              const juce::String& labelName,
                                              const juce::String& labelText,
                                              UiScale scale)
    : ParameterToggleButton (boundParameter, timerSource),
      label (labelName, labelText, scale)
{
    addAndMakeVisible (label);
}

void VerdantineLabelButton::resized()
{
    // The label may cover the whole button because VerdantineLabel lets clicks through to it.
    label.setBounds (getLocalBounds());
}
