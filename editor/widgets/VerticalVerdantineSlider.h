#pragma once

#include "editor/widgets/VerdantineSliderBase.h"

/** A vertical fader whose thumb carries the value text and grows with it. */
class VerticalVerdantineSlider : public VerdantineSliderBase
{
public:
    VerticalVerdantineSlider (VerdantineParameter&,
                              ManagedTimerSource&,
                              bool shouldShowCaptionWhenIdle,
                              UiScale);

    /** The height of the thumb's centre at a normalised value. */
    [[nodiscard]] float valueToThumbY (double value);

    [[nodiscard]] juce::Rectangle<float> getThumbBounds (float centreY) const;

    /** The most telling form of the value text that has at most this many characters. */
    [[nodiscard]] juce::String getValueTextFitting (int numCharacters) const;

    void refreshValueText() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void drawTrack (juce::Graphics&, float thumbY) const;
    void drawThumb (juce::Graphics&, float thumbY) const;
    void placeLabels();

    static constexpr float baseThumbHeight = 18.0f;

    float thumbWidth = 50.0f;
    float thumbHeight = baseThumbHeight;
};

/** The same fader with its minimum at the top. */
class ReversedVerticalVerdantineSlider final : public VerticalVerdantineSlider
{
public:
    using VerticalVerdantineSlider::VerticalVerdantineSlider;

    double proportionOfLengthToValue (double proportion) override;
    double valueToProportionOfLength (double value) override;
};
