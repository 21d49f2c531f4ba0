#pragma once

#include "editor/style/UiScale.h"
#include "editor/widgets/ManagedTimer.h"
#include "editor/widgets/ParameterToggleButton.h"
#include "editor/widgets/VerdantineLabel.h"
#include "editor/widgets/VerdantineLabelButton.h"
#include "editor/widgets/VerdantineSliderBase.h"

#include <memory>
#include <vector>

/** A fader with a title, a label at each end and, optionally, an on switch that dims them.
    Subclasses lay it out. Message thread only.
*/
class FaderStrip : public juce::Component, private ManagedTimer, private juce::Button::Listener
{
public:
    ~FaderStrip() override;

    [[nodiscard]] VerdantineSliderBase& getFader() noexcept { return *fader; }

    /** Null in a strip without one. */
    [[nodiscard]] ParameterToggleButton* getOnSwitch() noexcept { return onSwitch.get(); }

    /** The fader and the end labels are dimmed unless this is true and the switch is on. */
    void updateActiveLook (bool shouldLookEnabled);

    void lookAndFeelChanged() override;

protected:
    /** Heights at scale 1. */
    static constexpr float titleLineHeight = 15.0f, endLabelHeight = 12.0f;

    /** @param onParameter null for a strip without an on switch */
    FaderStrip (std::unique_ptr<VerdantineSliderBase>,
                ManagedTimerSource&,
                float labelAlpha,
                VerdantineParameter* onParameter,
                UiScale);

    [[nodiscard]] UiScale getUiScale() const noexcept { return uiScale; }
    [[nodiscard]] VerdantineLabel& getStartLabel() noexcept { return startLabel; }
    [[nodiscard]] VerdantineLabel& getEndLabel() noexcept { return endLabel; }

    /** Replaces the title. In a strip with an on switch, a click on a line switches it too. */
    void setTitleLines (const juce::StringArray& lines);

    /** Centres the title at the top, with the on switch to the left of its first line of text. */
    void layOutTitle();

    /** Gives an end label its height and the width of its text. */
    void sizeToText (VerdantineLabel&) const;

private:
    /** A VerdantineLabelButton, or the label itself, with the label that shows the text. */
    struct TitleLine
    {
        std::unique_ptr<juce::Component> component;
        VerdantineLabel* label = nullptr;
    };

    [[nodiscard]] TitleLine makeTitleLine (const juce::String& text) const;
    [[nodiscard]] bool shouldLookActive() const;
    void followOnSwitch();

    void managedTimerCallback() override { followOnSwitch(); }
    void buttonStateChanged (juce::Button*) override { followOnSwitch(); }
    void buttonClicked (juce::Button*) override {}

    ManagedTimerSource& timerSource;
    UiScale uiScale;
    std::vector<TitleLine> titleLines;
    std::unique_ptr<ParameterToggleButton> onSwitch;
    std::unique_ptr<VerdantineSliderBase> fader;
    VerdantineLabel startLabel, endLabel;
    float endLabelAlpha;
    bool enabledLook = true;
};
