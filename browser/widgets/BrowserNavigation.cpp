/*
 * Adds an optional switch to the titled navigation row and works out what room is left. The
 * constructor makes the switch only if there is a parameter, and resized allows for either case.
 */
#include "browser/widgets/BrowserNavigation.h"

#include "processor/parameters/VerdantineParameterBool.h"

BrowserNavigation::BrowserNavigation (VerdantinePage& page,
                                      const juce::String& title,
                                      VerdantineParameterBool* active,
                                      ManagedTimerSource& timerSource,
                                      UiScale scale)
    : TitledNavigationComponent (page, title, scale),
      controlScale (scale)
{
    if (active == nullptr)
        return;

    activeToggle = std::make_unique<FilledToggleButton> (*active, timerSource, scale);
    activeToggle->setName ("Active");
    activeToggle->setButtonText ("ACTIVE");
    activeToggle->setTooltip ("Bypasses All Plug-in Processing");
    activeToggle->setFaceAlpha (0.0f);
    addAndMakeVisible (*activeToggle);
}

void BrowserNavigation::resized()
{
    // The base class goes first, since the rest is measured from the exit button's bounds.
    TitledNavigationComponent::resized();

    const auto cross = getExitButtonBounds();
    const auto gap = controlScale.pixels (buttonGap);
    // With a cross from 280 to 300 at scale 1, this leaves 0 to 272. The switch then takes 222 to
    // 272, and 0 to 214 stays free.
    freeArea = cross.withLeft (0).withTrimmedRight (cross.getWidth() + gap);

    if (activeToggle != nullptr)
    {
        activeToggle->setBounds (freeArea.removeFromRight (controlScale.pixels (buttonWidth)));
        freeArea.removeFromRight (gap);
    }
}
