#pragma once

#include "editor/widgets/VerdantineSliderBase.h"

struct VerdantineContext;

/** A square knob that shows a title above its value. */
class LabelKnob : public VerdantineSliderBase
{
public:
    /** The title is also the caption. */
    LabelKnob (VerdantineParameter&,
               ManagedTimerSource&,
               bool shouldShowCaptionWhenIdle,
               const juce::String& title,
               UiScale);
    LabelKnob (VerdantineParameter&,
               const VerdantineContext&,
               bool shouldShowCaptionWhenIdle,
               const juce::String& title);

    [[nodiscard]] VerdantineLabel& getTitleLabel() noexcept { return titleLabel; }

    /** Without its title the value takes the whole face. */
    void setShowTitle (bool shouldShowTitle);

    void refreshValueText() override;
    void showValueLabel() override;
    void setActiveLook (bool shouldLookActive) override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void managedTimerCallback() override;

protected:
    virtual void drawKnob (juce::Graphics&, juce::Rectangle<int> area);

private:
    void fitValueText();

    VerdantineLabel titleLabel;
    bool showTitle = true;
};
