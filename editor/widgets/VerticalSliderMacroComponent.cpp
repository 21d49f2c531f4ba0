#include "editor/widgets/VerticalSliderMacroComponent.h"

#include "editor/widgets/VerticalVerdantineSlider.h"

namespace
{
std::unique_ptr<VerdantineSliderBase>
makeFader (VerdantineParameter& level, ManagedTimerSource& ticks, bool reversed, UiScale scale)
{
    if (reversed)
        return std::make_unique<ReversedVerticalVerdantineSlider> (level, ticks, false, scale);

    return std::make_unique<VerticalVerdantineSlider> (level, ticks, false, scale);
}
} // namespace

VerticalSliderMacroComponent::VerticalSliderMacroComponent (VerdantineParameter& level,
                                                            ManagedTimerSource& ticks,
                                                            float scaleLabelAlpha,
                                                            VerdantineParameter* onParameter,
                                                            bool reversed,
                                                            UiScale scale)
    : FaderStrip (
        makeFader (level, ticks, reversed, scale), ticks, scaleLabelAlpha, onParameter, scale)
{
    getBottomLabel().setJustificationType (juce::Justification::centredLeft);
    getTopLabel().setJustificationType (juce::Justification::centredLeft);
}

void VerticalSliderMacroComponent::setTitleText (const juce::String& text)
{
    titleText = text;
    rebuildTitle();
}

void VerticalSliderMacroComponent::setNumTitleLines (int numLines)
{
    numTitleLines = juce::jmax (1, numLines);
    rebuildTitle();
}

juce::StringArray VerticalSliderMacroComponent::breakIntoLines (const juce::String& text,
                                                                int numLines)
{
    jassert (numLines > 0);

    auto words = juce::StringArray::fromTokens (text, true);
    words.removeEmptyStrings();

    const auto wordsPerLine = (words.size() + numLines - 1) / numLines;
    juce::StringArray lines;

    for (auto end = words.size(); lines.size() < numLines; end -= wordsPerLine)
    {
        juce::String line;

        for (auto word = juce::jmax (0, end - wordsPerLine); word < end; ++word)
            line << words[word] << ' ';

        lines.insert (0, line);
    }

    return lines;
}

void VerticalSliderMacroComponent::resized()
{
    constexpr float scaleLabelOffset = 5.0f;

    const auto scale = getUiScale();
    const auto height = static_cast<float> (getHeight());
    const auto titleHeight = static_cast<float> (numTitleLines) * titleLineHeight;
    const auto labelX = getWidth() / 2 + scale.pixels (scaleLabelOffset);

    layOutTitle();

    getFader().setBounds (
        0, scale.pixels (titleHeight + endLabelHeight), getWidth(),
        static_cast<int> (height - scale.scaled (titleHeight + 2.0f * endLabelHeight)));

    sizeToText (getTopLabel());
    sizeToText (getBottomLabel());
    getTopLabel().setTopLeftPosition (labelX, scale.pixels (titleHeight));
    getBottomLabel().setTopLeftPosition (labelX,
                                         static_cast<int> (height - scale.scaled (endLabelHeight)));
}

void VerticalSliderMacroComponent::rebuildTitle()
{
    setTitleLines (breakIntoLines (titleText, numTitleLines));
    resized();
}
