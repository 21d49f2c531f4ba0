/*
 * Draws a square knob with its value, and a title that appears together with the value.
 * showValueLabel brings both up, and the timer callback hides the title again once the caption is
 * due. fitValueText chooses the longest form of the value that fits; it runs on refresh and after
 * each resize, since the room depends on the knob's size. The look is cached in an image.
 */
#include "editor/widgets/LabelKnob.h"

#include "editor/style/Drawing.h"
#include "editor/style/SquareTrack.h"
#include "editor/style/VerdantineLookAndFeel.h"
#include "editor/widgets/VerdantineContext.h"

namespace
{
/** Between the component's edge and the track: room for the value's dot. */
constexpr int inset = 1;
} // namespace

LabelKnob::LabelKnob (VerdantineParameter& boundParameter,
                      ManagedTimerSource& timerSource,
                      bool shouldShowCaptionWhenIdle,
                      const juce::String& title,
                      UiScale scale)
    : VerdantineSliderBase (boundParameter, timerSource, shouldShowCaptionWhenIdle, scale, title),
      titleLabel (title, title, scale)
{
    // Added without being made visible: the title first appears when showValueLabel is called.
    addChildComponent (titleLabel);
    setSliderStyle (RotaryHorizontalVerticalDrag);
    setBufferedToImage (true);
    fitValueText();
}

LabelKnob::LabelKnob (VerdantineParameter& boundParameter,
                      const VerdantineContext& context,
                      bool shouldShowCaptionWhenIdle,
                      const juce::String& title)
    : LabelKnob (
        boundParameter, *context.timerSource, shouldShowCaptionWhenIdle, title, context.uiScale)
{
}

void LabelKnob::setShowTitle (bool shouldShowTitle)
{
    showTitle = shouldShowTitle;
    // Can hide the title but never reveals it; a title that is switched on while hidden waits for
    // the next showValueLabel. The layout is then redone, because the value's area depends on
    // showTitle.
    titleLabel.setVisible (showTitle && titleLabel.isVisible());
    resized();
}

void LabelKnob::refreshValueText()
{
    fitValueText();
}

void LabelKnob::showValueLabel()
{
    refreshValueText();
    titleLabel.setVisible (showTitle);
    VerdantineSliderBase::showValueLabel();
}

void LabelKnob::setActiveLook (bool shouldLookActive)
{
    VerdantineSliderBase::setActiveLook (shouldLookActive);

    // Taken from the look-and-feel rather than from a label, because the labels' own colour is
    // what the loop below overwrites with the dimmed result.
    const auto colour = dimmed (getLookAndFeel().findColour (juce::Label::textColourId));

    for (auto* label : { &getCaptionLabel(), &titleLabel, &getValueLabel() })
        label->setColour (juce::Label::textColourId, colour);
}

void LabelKnob::paint (juce::Graphics& g)
{
    drawKnob (g, getLocalBounds());
}

void LabelKnob::resized()
{
    VerdantineSliderBase::resized();

    const auto width = getWidth();
    const auto share = [this] (float proportion)
    { return static_cast<int> (proportion * static_cast<float> (getHeight())); };

    getCaptionLabel().setBounds (getLocalBounds());
    // At a height of 100 the title covers y = 11 to 26 and the value y = 31 to 90.
    titleLabel.setBounds (0, inset + share (0.1f), width, share (0.15f));

    if (showTitle)
        getValueLabel().setBounds (inset, inset + share (0.3f), width - 2 * inset,
                                   share (0.6f) - inset);
    else
        getValueLabel().setBounds (getLocalBounds().reduced (inset).translated (0, inset));

    fitValueText();
}

void LabelKnob::managedTimerCallback()
{
    // The title stays while the pointer is over the knob or dragging it, even if the caption is
    // due. Passing false leaves child components out of that test.
    if (isCaptionDue() && ! isMouseOverOrDragging (false))
        titleLabel.setVisible (false);

    VerdantineSliderBase::managedTimerCallback();
}

void LabelKnob::drawKnob (juce::Graphics& g, juce::Rectangle<int> area)
{
    using drawing::pixelCentre;
    constexpr auto margin = static_cast<float> (inset);

    const auto bounds = area.toFloat();
    // The lower limit of 1 keeps the frame's dimensions positive for a knob that has not been
    // given a size yet.
    const auto width = juce::jmax (1.0f, bounds.getWidth() - 2.0f * margin);
    const auto height = juce::jmax (1.0f, bounds.getHeight() - 2.0f * margin);
    // Only the area's width enters the centre, so the area is expected to start at x = 0, as the
    // local bounds from paint do.
    const auto centre = bounds.getWidth() / 2.0f;

    const auto frame = juce::Rectangle<float>::leftTopRightBottom (
        pixelCentre (centre - width / 2.0f), pixelCentre (bounds.getY() + margin),
        pixelCentre (centre - 0.5f + width / 2.0f), pixelCentre (bounds.getY() - margin + height));
    // The two positions lie a quarter of the inner width either side of the centre: for a knob 60
    // wide the inner width is 58, which gives 15.5 and 44.5.
    const SquareTrack track (frame, pixelCentre (centre - width / 4.0f),
                             pixelCentre (centre + width / 4.0f));

    g.setColour (isTypingValue() ? findColour (textBoxTextColourId)
                                 : findColour (VerdantineLookAndFeel::backgroundColourId)
                                       .withMultipliedAlpha (drawing::faceAlpha));
    g.fillRect (frame.getX(), 0.5f, width, height);

    track.draw (g, static_cast<float> (getValue()),
                { .unlit = getUnlitTrackColour(),
                  .lit = findColour (trackColourId),
                  .dot = findColour (textBoxBackgroundColourId) });
}

void LabelKnob::fitValueText()
{
    auto& label = getValueLabel();
    const auto font = label.getDrawnFont();
    // The smaller side counts, so a knob that is wider than high gains no extra room for text.
    const auto room = static_cast<float> (juce::jmin (getWidth(), getHeight())
                                          - label.getBorderSize().getLeftAndRight());

    const auto withUnit = getValueText (getValue(), getDecimalPlaces(), true);
    const auto withoutUnit = getValueText (getValue(), getDecimalPlaces(), false);

    // The unit is dropped before any squeezing is accepted: the text with its unit must fit at
    // full width, the bare number may shrink to the label's minimum scale. With room for 40 and a
    // scale of 0.7, a number 50 wide needs 35 and is shown; one 60 wide needs 42, and the label is
    // left blank.
    if (font.getStringWidthFloat (withUnit) <= room)
        setValueLabelText (withUnit);
    else if (font.getStringWidthFloat (withoutUnit) * label.getMinimumHorizontalScale() <= room)
        setValueLabelText (withoutUnit);
    else
        setValueLabelText ({});
}
