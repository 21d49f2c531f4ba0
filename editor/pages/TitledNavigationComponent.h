#pragma once

#include "editor/pages/VerdantinePage.h"
#include "editor/widgets/VerdantineExitButton.h"
#include "editor/widgets/VerdantineLabel.h"

/** A navigation part that fills the bar: a centred title, and at the right end a cross that
    closes the page. Message thread only.
*/
class TitledNavigationComponent : public VerdantinePage::NavigationComponent
{
public:
    TitledNavigationComponent (VerdantinePage& pageToExit, const juce::String& title, UiScale);

    [[nodiscard]] int getPreferredWidth() const override { return fullWidth; }

    void resized() override;

protected:
    /** For a subclass that lines further controls up beside the cross. */
    [[nodiscard]] juce::Rectangle<int> getExitButtonBounds() const;

private:
    UiScale uiScale;
    VerdantineLabel titleLabel;
    VerdantineExitButton exitButton;
};
