/*
 * Draws a fader whose thumb is as wide as its value text. refreshValueText estimates the text
 * widths, and getThumbSpan turns them and the slider's position into the span that places the
 * value label and that paint passes to drawTrack and drawThumb. The stored widths are therefore
 * shared state: they must be up to date before a span is asked for.
 */
#include "editor/widgets/HorizontalVerdantineSlider.h"

#include "editor/style/Drawing.h"
#include "editor/style/VerdantineLookAndFeel.h"

using drawing::pixelCentre;

HorizontalVerdantineSlider::HorizontalVerdantineSlider (VerdantineParameter& boundParameter,
                                                        ManagedTimerSource& timerSource,
                                                        bool shouldShowCaptionWhenIdle,
                                                        UiScale scale)
    : VerdantineSliderBase (boundParameter, timerSource, shouldShowCaptionWhenIdle, scale)
{
    // Keeps the label from squeezing its text, since the thumb's width is reckoned from unsqueezed
    // characters.
    getValueLabel().setMinimumHorizontalScale (1.0f);
    setSliderStyle (LinearHorizontal);
}

void HorizontalVerdantineSlider::refreshValueText()
{
    auto& label = getValueLabel();
    const auto characterWidth = getCharacterWidth();
    const auto text = getTextFromValue (getValue());

    // All three widths have to be stored before the label is moved below, because getThumbSpan
    // reads them. Only the current text's width includes the label's border.
    textWidth = text.length() * characterWidth + label.getBorderSize().getLeftAndRight();
    minTextWidth = getTextFromValue (getMinimum()).length() * characterWidth;
    maxTextWidth = getTextFromValue (getMaximum()).length() * characterWidth;

    label.setBounds (label.getBounds()
                         .withX (static_cast<int> (getThumbSpan().getStart()))
                         .withWidth (textWidth));
    setValueLabelText (text);
}

void HorizontalVerdantineSlider::paint (juce::Graphics& g)
{
    const auto thumb = getThumbSpan();

    drawTrack (g, thumb);
    drawThumb (g, thumb);
}

void HorizontalVerdantineSlider::resized()
{
    VerdantineSliderBase::resized();

    const auto height = static_cast<float> (juce::jmax (1, getHeight()));

    // At a height of 20 the label starts at y = 3 and is 16 high. The x and width given here are
    // provisional: refreshValueText replaces them with the thumb's, so it has to come afterwards.
    getValueLabel().setBounds (0, static_cast<int> (0.1f * height + 0.4f) + 1, getWidth(),
                               juce::roundToInt (0.8f * height));
    refreshValueText();
    repaint();
}

juce::Range<float> HorizontalVerdantineSlider::getThumbSpan() const
{
    const auto width = static_cast<float> (juce::jmax (1, getWidth()));
    // The thumb's centre travels from half the lowest text's width to half the highest text's
    // width short of the right edge, so the end values stay inside. With a width of 200 and end
    // texts of 20 and 40 the travel is 170; at position 100 a text of 30 starts at -5 + 85 = 80
    // and is centred on 95.
    const auto travel = width - static_cast<float> (minTextWidth + maxTextWidth) / 2.0f;
    const auto start = static_cast<float> (minTextWidth - textWidth) / 2.0f
                       + travel * getPositionOfValue (getValue()) / width;

    return juce::Range<float>::withStartAndLength (start, static_cast<float> (textWidth));
}

void HorizontalVerdantineSlider::drawTrack (juce::Graphics& g, juce::Range<float> thumb) const
{
    constexpr float lineInset = 22.5f;

    const auto bounds = getLocalBounds().toFloat();
    const auto lineY = pixelCentre (bounds.getCentreY());
    const juce::Point lineStart (lineInset, lineY);
    const juce::Point lineEnd (bounds.getRight() - lineInset, lineY);
    // The clamps keep each part of the line from running backwards past its own end: a thumb that
    // starts at x = 5 leaves the lit part with no length instead of drawing it to the left of
    // lineStart.
    const juce::Point litEnd (pixelCentre (juce::jmax (lineStart.x, thumb.getStart())), lineY);
    const juce::Point unlitStart (pixelCentre (juce::jmin (lineEnd.x, thumb.getEnd())), lineY);

    // The glow runs on under the thumb.
    const auto glow = dimmed (findColour (VerdantineLookAndFeel::subtleFillColourId));
    // The width is litEnd.x, not its distance from lineStart, which carries the band one lineInset
    // beyond the lit line: with litEnd at 80.5 it ends at 103.
    const auto litBand = bounds.withX (lineStart.x).withWidth (litEnd.x);

    // The band is split at the line so that the glow can fade downwards in one half and upwards in
    // the other; the third fill fades to the left of the line's start.
    drawing::fillGlow (g, litBand.withTop (lineY), glow, lineStart,
                       lineStart.translated (0.0f, drawing::glowRadius), false);
    drawing::fillGlow (g, litBand.withBottom (lineY), glow, lineStart,
                       lineStart.translated (0.0f, -drawing::glowRadius), false);
    drawing::fillGlow (g, bounds.withRight (lineStart.x), glow, lineStart,
                       lineStart.translated (-drawing::glowRadius, 0.0f), true);

    drawing::stroke (g, drawing::polyline ({ unlitStart, lineEnd }),
                     dimmed (getUnlitTrackColour()));
    drawing::stroke (g, drawing::polyline ({ lineStart, litEnd }),
                     dimmed (findColour (trackColourId)));
}

void HorizontalVerdantineSlider::drawThumb (juce::Graphics& g, juce::Range<float> thumb) const
{
    const auto height = static_cast<float> (getHeight());
    const auto colour = dimmed (findColour (thumbColourId));
    const auto frame = juce::Rectangle<float>::leftTopRightBottom (
        pixelCentre (thumb.getStart()), 1.5f, pixelCentre (thumb.getEnd()), height - 0.5f);

    // While a value is being typed the thumb is filled with its own outline colour in place of the
    // translucent background.
    g.setColour (isTypingValue()
                     ? colour
                     : findColour (backgroundColourId).withMultipliedAlpha (drawing::faceAlpha));
    g.fillRect (frame.getX(), 0.5f, thumb.getLength(), height);

    drawing::stroke (
        g, drawing::capBrackets (frame, pixelCentre (0.25f * height), pixelCentre (0.75f * height)),
        colour);
}
