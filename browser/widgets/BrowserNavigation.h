#pragma once

#include "editor/pages/TitledNavigationComponent.h"
#include "editor/widgets/FilledToggleButton.h"

#include <memory>

class VerdantineParameterBool;

/** The navigation part of a browser page: a title, the ACTIVE switch and the exit cross. */
class BrowserNavigation : public TitledNavigationComponent
{
public:
    /** Without an `active` parameter there is no switch. */
    BrowserNavigation (VerdantinePage&,
                       const juce::String& title,
                       VerdantineParameterBool* active,
                       ManagedTimerSource&,
                       UiScale);

    void resized() override;

protected:
    static constexpr float buttonWidth = 50.0f;
    static constexpr float buttonGap = 8.0f;

    /** What the switch and the cross leave of their row, less a gap. */
    [[nodiscard]] juce::Rectangle<int> getFreeArea() const noexcept { return freeArea; }
    [[nodiscard]] UiScale getScale() const noexcept { return controlScale; }

private:
    UiScale controlScale;
    std::unique_ptr<FilledToggleButton> activeToggle;
    juce::Rectangle<int> freeArea;
};
