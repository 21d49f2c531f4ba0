/*
 * Arranges a title, a horizontal fader and two captions in bands that are proportions of the
 * component's height. The strip's base class owns the parts; this class supplies the fader and
 * positions everything in resized.
 */
#include "editor/widgets/HorizontalSliderMacroComponent.h"

#include "editor/widgets/HorizontalVerdantineSlider.h"

HorizontalSliderMacroComponent::HorizontalSliderMacroComponent (VerdantineParameter& parameter,
                                                                ManagedTimerSource& ticks,
                                                                float captionAlpha,
                                                                VerdantineParameter* onParameter,
                                                                UiScale scale)
    : FaderStrip (std::make_unique<HorizontalVerdantineSlider> (parameter, ticks, false, scale),
                  ticks,
                  captionAlpha,
                  onParameter,
                  scale)
{
}

void HorizontalSliderMacroComponent::setTitleText (const juce::String& text)
{
    setTitleLines ({ text });
    // A new title does not resize the component, so the title has to be laid out here as well as
    // in resized.
    layOutTitle();
}

void HorizontalSliderMacroComponent::resized()
{
    const auto share = [this] (float proportion)
    { return static_cast<int> (proportion * static_cast<float> (getHeight())); };

    layOutTitle();
    getFader().setBounds (0, share (0.35f), getWidth(), share (0.4f));

    // The captions get their sizes before their positions, because the right one is placed by its
    // right edge and a later change of width would move that edge. At a height of 50 the fader
    // takes 17 to 37 and the captions start at 37.
    sizeToText (getLeftCaption());
    sizeToText (getRightCaption());
    getLeftCaption().setTopLeftPosition (0, share (0.75f));
    getRightCaption().setTopRightPosition (getWidth(), share (0.75f));
}
