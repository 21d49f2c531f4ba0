#pragma once

#include "editor/widgets/HostHighlight.h"
#include "editor/widgets/ManagedTimer.h"

#include <juce_gui_basics/juce_gui_basics.h>

class VerdantineParameterChoice;

/** A combo box bound to a choice parameter. Message thread only.

    A pick reaches the host as one gesture. Changes from elsewhere show at the next tick and are not
    echoed.
*/
class VerdantineComboBox : public juce::ComboBox,
                           public ManagedTimer,
                           private juce::ComboBox::Listener
{
public:
    static constexpr float defaultFontHeight = 15.0f;

    VerdantineComboBox (VerdantineParameterChoice&, ManagedTimerSource&);
    ~VerdantineComboBox() override;

    [[nodiscard]] VerdantineParameterChoice& getParameter() const noexcept { return parameter; }

    /** The height at scale 1. */
    void setFontHeight (float height);
    [[nodiscard]] float getFontHeight() const noexcept { return fontHeight; }

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void managedTimerCallback() override;

private:
    void comboBoxChanged (juce::ComboBox*) override;
    void takeParameterValue();

    VerdantineParameterChoice& parameter;
    int shownIndex = -1;
    float fontHeight = defaultFontHeight;
    HostHighlight highlight;
};
