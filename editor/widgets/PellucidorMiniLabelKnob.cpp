/*
 * Paints a track around the knob and lays the value and caption labels over the same area, of
 * which the base class shows one at a time. The active look goes to both labels and to the base,
 * whose state then dims the colours that paint asks for. New value text goes through
 * setValueLabelText, which leaves a label alone while it is being typed in.
 */
#include "editor/widgets/PellucidorMiniLabelKnob.h"

#include "editor/style/Drawing.h"
#include "editor/style/SquareTrack.h"
#include "editor/widgets/VerdantineContext.h"

PellucidorMiniLabelKnob::PellucidorMiniLabelKnob (VerdantineParameter& boundParameter,
                                                  const VerdantineContext& context,
                                                  bool shouldShowCaptionWhenIdle)
    : VerdantineSliderBase (
        boundParameter, *context.timerSource, shouldShowCaptionWhenIdle, context.uiScale)
{
    setSliderStyle (RotaryHorizontalVerticalDrag);
}

void PellucidorMiniLabelKnob::refreshValueText()
{
    setValueLabelText (getTextFromValue (getValue()));
}

void PellucidorMiniLabelKnob::setActiveLook (bool shouldLookActive)
{
    // The value label stays enabled during typing even if the look is inactive, because the editor
    // of a disabled label takes no keys.
    getValueLabel().setEnabled (shouldLookActive || isTypingValue());
    getCaptionLabel().setEnabled (shouldLookActive);
    VerdantineSliderBase::setActiveLook (shouldLookActive);
}

void PellucidorMiniLabelKnob::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    const SquareTrack track (bounds.reduced (1.5f), 0.25f * bounds.getWidth(),
                             0.75f * bounds.getWidth());

    g.fillAll (getFaceColour());
    track.draw (g, static_cast<float> (getValue()),
                { .unlit = dimmed (getUnlitTrackColour()),
                  .lit = dimmed (findColour (trackColourId)),
                  .dot = dimmed (findColour (textBoxBackgroundColourId)) });
}

void PellucidorMiniLabelKnob::resized()
{
    // The margin shrinks with a small editor, whose values it would otherwise squeeze unreadable.
    constexpr int fullMargin = 4;
    // A scale that turns 4 into 2 gives a margin of 2, but one that turns it into 8 still gives 4.
    const auto valueMargin = juce::jmin (fullMargin, getUiScale().pixels (fullMargin));

    VerdantineSliderBase::resized();
    getCaptionLabel().setBounds (getLocalBounds());
    getValueLabel().setBounds (getLocalBounds().reduced (0, valueMargin));
    refreshValueText();
}
