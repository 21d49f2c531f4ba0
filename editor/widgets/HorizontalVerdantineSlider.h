#pragma once

#include "editor/widgets/VerdantineSliderBase.h"

/** A horizontal fader whose value text travels along the line as its thumb. */
class HorizontalVerdantineSlider : public VerdantineSliderBase
{
public:
    HorizontalVerdantineSlider (VerdantineParameter&,
                                ManagedTimerSource&,
                                bool shouldShowCaptionWhenIdle,
                                UiScale);

    void refreshValueText() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    [[nodiscard]] juce::Range<float> getThumbSpan() const;
    void drawTrack (juce::Graphics&, juce::Range<float> thumb) const;
    void drawThumb (juce::Graphics&, juce::Range<float> thumb) const;

    // Estimated widths of the texts of the current, the lowest and the highest value.
    int textWidth = 0, minTextWidth = 0, maxTextWidth = 0;
};
