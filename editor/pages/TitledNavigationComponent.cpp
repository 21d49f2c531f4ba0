/*
 * Centres a title and an exit cross vertically in the bar, with the title across the full width
 * and the cross near the right end. A click on the cross calls the page through a captured
 * reference, so the page must outlive this component.
 */
#include "editor/pages/TitledNavigationComponent.h"

namespace
{
constexpr int exitButtonInset = 2;
constexpr float bandHeight = 18.0f;
constexpr float rightMargin = 4.0f;
} // namespace

TitledNavigationComponent::TitledNavigationComponent (VerdantinePage& pageToExit,
                                                      const juce::String& title,
                                                      UiScale scale)
    : uiScale (scale),
      titleLabel (title, title, scale),
      exitButton (exitButtonInset, scale)
{
    exitButton.onClick = [&pageToExit] { pageToExit.exitPage(); };

    addAndMakeVisible (titleLabel);
    addAndMakeVisible (exitButton);
}

void TitledNavigationComponent::resized()
{
    const auto size = getLocalBounds().toFloat();

    // With unscaled lengths, a bar of 400 by 30 gets a margin of 6 above and below, and the cross
    // spans 378 to 396.
    const auto margin = static_cast<int> ((size.getHeight() - uiScale.scaled (bandHeight)) / 2.0f);
    const auto band = getLocalBounds().reduced (0, margin);
    const auto right = static_cast<int> (size.getWidth() - uiScale.scaled (rightMargin));

    titleLabel.setBounds (band);
    exitButton.setBounds (
        band.withX (right - uiScale.pixels (bandHeight)).withWidth (uiScale.pixels (bandHeight)));
}

juce::Rectangle<int> TitledNavigationComponent::getExitButtonBounds() const
{
    return exitButton.getBounds();
}
