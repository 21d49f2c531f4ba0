/*
 * Centres a heading's text in the whole width and hangs the icon on its left, so the icon does not
 * shift the text.
 */
#include "browser/widgets/IconHeading.h"

IconHeading::IconHeading (const juce::String& text,
                          juce::Path shape,
                          Spacing spacing,
                          UiScale scale)
    : uiScale (scale),
      gap (spacing.gap),
      icon (std::move (shape), spacing.iconInset, scale),
      label (text, text, scale)
{
    setInterceptsMouseClicks (false, false);
    addAndMakeVisible (icon);
    addAndMakeVisible (label);
}

void IconHeading::resized()
{
    label.setBounds (getLocalBounds());

    const auto textLeft = (getWidth() - label.getTextWidth()) / 2;
    // At scale 1, with width 200, height 20, text 80 and gap 8, the icon starts at 60 - 8 - 20 =
    // 32.
    icon.setBounds (textLeft - uiScale.pixels (gap) - getHeight(), 0, getHeight(), getHeight());
}
