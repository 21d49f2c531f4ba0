#include "editor/widgets/VerticalVerdantineSlider.h"

#include "editor/style/Drawing.h"
#include "editor/style/VerdantineLookAndFeel.h"

#include <cmath>
#include <optional>

VerticalVerdantineSlider::VerticalVerdantineSlider (VerdantineParameter& boundParameter,
                                                    ManagedTimerSource& timerSource,
                                                    bool shouldShowCaptionWhenIdle,
                                                    UiScale scale)
    : VerdantineSliderBase (boundParameter, timerSource, shouldShowCaptionWhenIdle, scale)
{
    setSliderStyle (LinearVertical);
    setBufferedToImage (true);
}

float VerticalVerdantineSlider::valueToThumbY (double value)
{
    const auto fromTop = static_cast<float> (1.0 - valueToProportionOfLength (value));
    const auto travel = static_cast<float> (getHeight()) - 2.0f - thumbHeight;

    return travel * fromTop + thumbHeight / 2.0f + 1.0f;
}

juce::Rectangle<float> VerticalVerdantineSlider::getThumbBounds (float centreY) const
{
    const auto centreX = static_cast<float> (getWidth()) / 2.0f;

    return juce::Rectangle<float>::leftTopRightBottom (
               drawing::pixelCentre (centreX - thumbWidth / 2.0f),
               drawing::pixelCentre (centreY - thumbHeight / 2.0f),
               drawing::pixelCentre (centreX + thumbWidth / 2.0f),
               drawing::pixelCentre (centreY + thumbHeight / 2.0f))
        .reduced (1.0f);
}

juce::String VerticalVerdantineSlider::getValueTextFitting (int numCharacters) const
{
    constexpr int longestBlank = 10;

    const auto value = getValue();
    const auto decimals = getDecimalPlaces();
    auto full = getValueText (value, decimals, true);
    const auto room = numCharacters - (full.getFloatValue() < 0.0f ? 1 : 0);

    const auto lengthOf = [this] (double normalised, int places)
    { return getValueText (normalised, places, false).trimCharactersAtStart ("-").length(); };

    if (room >= lengthOf (value, decimals) + getValueText (0.0, -1, true).length())
        return full;

    // Tries the number with all its decimals, then with as many as fit after the point.
    const auto fit = [&] (double normalised, int length) -> std::optional<juce::String>
    {
        if (length >= lengthOf (normalised, decimals))
            return getValueText (normalised, decimals, false);

        if (const auto spare = length - lengthOf (normalised, 0); spare >= 0)
            return getValueText (normalised, juce::jmin (decimals, juce::jmax (0, spare - 1)),
                                 false);

        return std::nullopt;
    };

    if (const auto plain = fit (value, room))
        return *plain;

    if (const auto thousands = fit (0.001 * value, room - 1))
        return *thousands + "k";

    return juce::String::repeatedString (" ", juce::jlimit (0, longestBlank, numCharacters));
}

void VerticalVerdantineSlider::refreshValueText()
{
    const auto width = static_cast<float> (juce::jmax (1, getWidth()));
    const auto border = static_cast<float> (getValueLabel().getBorderSize().getLeftAndRight());
    const auto characterWidth = getCharacterWidth();
    const auto narrowest =
        static_cast<float> (characterWidth) * juce::Font::getDefaultMinimumHorizontalScaleFactor();

    const auto text =
        getValueTextFitting (static_cast<int> (std::floor ((width - border) / narrowest)));
    const auto textWidth =
        showsCaptionWhenIdle() ? getCaptionLabel().getTextWidth() : text.length() * characterWidth;

    thumbWidth = juce::jmin (static_cast<float> (textWidth) + border, width);
    placeLabels();
    setValueLabelText (text);
}

void VerticalVerdantineSlider::paint (juce::Graphics& g)
{
    const auto thumbY = valueToThumbY (getValue());

    drawTrack (g, thumbY);
    drawThumb (g, thumbY);
}

void VerticalVerdantineSlider::resized()
{
    VerdantineSliderBase::resized();

    // The margins around the text keep their size, so in a small editor only the text's share of
    // the thumb shrinks.
    constexpr float textMargins = 4.0f;
    const auto scale = getUiScale();
    thumbHeight = juce::jmax (scale.scaled (baseThumbHeight),
                              scale.scaled (baseThumbHeight - textMargins) + textMargins);

    // The labels' heights decide their fonts, which the text is then measured in.
    placeLabels();
    refreshValueText();
}

void VerticalVerdantineSlider::drawTrack (juce::Graphics& g, float thumbY) const
{
    using drawing::pixelCentre;

    const auto bounds = getLocalBounds().toFloat();
    const auto centreX = bounds.getCentreX();
    const auto lineX = pixelCentre (centreX);
    const auto lineEnd = bounds.getBottom() - thumbHeight / 2.0f;
    const auto gapTop = (bounds.getHeight() - thumbHeight) * thumbY / bounds.getHeight();
    const auto gapBottom = gapTop + thumbHeight;

    const auto glow = dimmed (findColour (VerdantineLookAndFeel::subtleFillColourId));
    const auto litBand =
        bounds.withTop (gapBottom).withHeight (juce::jmax (0.0f, lineEnd - gapBottom));
    const juce::Point foot (centreX, lineEnd);

    drawing::fillGlow (g, litBand.withLeft (centreX), glow, foot,
                       foot.translated (drawing::glowRadius, 0.0f), false);
    drawing::fillGlow (g, litBand.withRight (centreX), glow, foot,
                       foot.translated (-drawing::glowRadius, 0.0f), false);
    drawing::fillGlow (g, bounds.withTop (lineEnd), glow, foot,
                       foot.translated (0.0f, drawing::glowRadius), true);

    drawing::stroke (g,
                     drawing::polyline ({ { lineX, pixelCentre (thumbHeight / 2.0f) },
                                          { lineX, pixelCentre (gapTop) } }),
                     dimmed (getUnlitTrackColour()));
    drawing::stroke (g,
                     drawing::polyline (
                         { { lineX, pixelCentre (lineEnd) }, { lineX, pixelCentre (gapBottom) } }),
                     dimmed (findColour (trackColourId)));
}

void VerticalVerdantineSlider::drawThumb (juce::Graphics& g, float thumbY) const
{
    const auto face = getThumbBounds (thumbY).reduced (1.0f);

    g.setColour (getFaceColour());
    g.fillRect (face);
    drawing::stroke (g, drawing::sideBrackets (face, face.getWidth() / 4.0f),
                     dimmed (findColour (thumbColourId)));
}

void VerticalVerdantineSlider::placeLabels()
{
    const auto thumb = getThumbBounds (valueToThumbY (getValue())).toNearestInt();

    getValueLabel().setBounds (thumb.reduced (0, 1));
    getCaptionLabel().setBounds (thumb);
}

double ReversedVerticalVerdantineSlider::proportionOfLengthToValue (double proportion)
{
    return VerticalVerdantineSlider::proportionOfLengthToValue (1.0 - proportion);
}

double ReversedVerticalVerdantineSlider::valueToProportionOfLength (double value)
{
    return 1.0 - VerticalVerdantineSlider::valueToProportionOfLength (value);
}
