#pragma once

#include "editor/widgets/ParameterToggleButton.h"
#include "editor/widgets/VerdantineLabel.h"

/** A text that switches a parameter when clicked, and does not itself show the state. */
class VerdantineLabelButton : public ParameterToggleButton
{
public:
    VerdantineLabelButton (VerdantineParameter&,
                           ManagedTimerSource&,
                           const juce::String& labelName,
                           const juce::String& text,
                           UiScale);

    [[nodiscard]] VerdantineLabel& getLabel() noexcept { return label; }

    void paint (juce::Graphics&) override {}
    void paintOverChildren (juce::Graphics&) override {}
    void resized() override;

private:
    VerdantineLabel label;
};
