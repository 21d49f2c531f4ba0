#include "editor/pages/tutorial/TutorialBubble.h"

#include "editor/style/VerdantineLookAndFeel.h"

namespace
{
constexpr int bubbleWidth = 260;
constexpr int smallestHeight = 90;
constexpr int heightBesidesText = 74;
constexpr int pointerMargin = 12;
constexpr int contentInset = 10;
constexpr int textWidth = bubbleWidth - 2 * (pointerMargin + contentInset);
constexpr int buttonHeight = 20;
constexpr int nextButtonWidth = 75;
constexpr int exitButtonWidth = 50;
constexpr int buttonGap = 10;
constexpr int checkboxWidth = 90;
constexpr float cornerSize = 6.0f;
constexpr float pointerHalfBase = 8.0f;
constexpr float fontHeight = 14.0f;
constexpr float buttonFontHeight = 13.0f;
constexpr float bodyAlpha = 0.9f;

/** Follows the source between two distances along it, in short straight steps. */
void appendSection (juce::Path& path, const juce::Path& source, float from, float to)
{
    constexpr float stepLength = 3.0f;

    if (to <= from)
        return;

    const auto numSteps = static_cast<int> (std::ceil ((to - from) / stepLength));

    for (int i = 0; i < numSteps; ++i)
        path.lineTo (source.getPointAlongPath (from + static_cast<float> (i) * stepLength));

    path.lineTo (source.getPointAlongPath (to));
}
} // namespace

TutorialManager::Bubble::Bubble()
{
    nextButton.onClick = [this] { juce::NullCheckedInvocation::invoke (onNext); };
    exitButton.onClick = [this] { juce::NullCheckedInvocation::invoke (onExit); };
    nextButton.setFontHeight (buttonFontHeight);
    exitButton.setFontHeight (buttonFontHeight);

    addAndMakeVisible (nextButton);
    addChildComponent (exitButton);
    addChildComponent (runAgainBox);

    // The meters and the waveform repaint underneath on every tick.
    setBufferedToImage (true);
}

void TutorialManager::Bubble::setStep (const juce::String& stepText, int stepNumber, int stepCount)
{
    const auto isLast = stepNumber == stepCount;

    nextButton.setButtonText ("Next " + juce::String (stepNumber) + "/" + juce::String (stepCount));
    exitButton.setVisible (! isLast);
    runAgainBox.setVisible (isLast);
    runAgainBox.setTicked (false);

    text = stepText;
    layOutText();

    const auto textHeight = static_cast<int> (std::ceil (textLayout.getHeight()));
    setSize (bubbleWidth, std::max (smallestHeight, textHeight + heightBesidesText));
}

void TutorialManager::Bubble::pointAt (std::optional<juce::Point<float>> target)
{
    pointerTarget = target;
    repaint();
}

void TutorialManager::Bubble::paint (juce::Graphics& g)
{
    const auto outline = makeOutline();

    g.setColour (findColour (VerdantineLookAndFeel::backgroundColourId).withAlpha (bodyAlpha));
    g.fillPath (outline);
    g.setColour (findColour (VerdantineLookAndFeel::foregroundColourId).withAlpha (bodyAlpha));
    g.strokePath (outline, juce::PathStrokeType (1.0f));

    textLayout.draw (g, textArea.toFloat());
}

void TutorialManager::Bubble::resized()
{
    textArea = getLocalBounds().reduced (pointerMargin + contentInset);

    auto row = textArea.removeFromBottom (buttonHeight);
    nextButton.setBounds (row.removeFromRight (nextButtonWidth));
    runAgainBox.setBounds (row.withWidth (checkboxWidth));
    row.removeFromRight (buttonGap);
    exitButton.setBounds (row.removeFromRight (exitButtonWidth));
}

void TutorialManager::Bubble::lookAndFeelChanged()
{
    layOutText();
}

void TutorialManager::Bubble::layOutText()
{
    juce::AttributedString styled;
    styled.setJustification (juce::Justification::centredLeft);
    styled.append (text, getLookAndFeel().getAlertWindowFont().withHeight (fontHeight),
                   findColour (VerdantineLookAndFeel::textColourId));

    textLayout.createLayout (styled, static_cast<float> (textWidth));
    repaint();
}

juce::Path TutorialManager::Bubble::makeOutline() const
{
    const auto bodyArea = getLocalBounds().reduced (pointerMargin).toFloat();

    juce::Path body;
    body.addRoundedRectangle (bodyArea, cornerSize);

    // On a small page the bubble may have to cover its target, and then has nowhere to point.
    if (! pointerTarget.has_value() || bodyArea.contains (*pointerTarget))
        return body;

    juce::Point<float> nearestPoint;
    const auto nearest = body.getNearestPoint (*pointerTarget, nearestPoint);
    const auto length = body.getLength();
    const auto baseStart = std::max (nearest - pointerHalfBase, 0.0f);
    const auto baseEnd = std::min (nearest + pointerHalfBase, length);

    juce::Path outline;
    outline.startNewSubPath (body.getPointAlongPath (baseStart));
    outline.lineTo (getLocalBounds().toFloat().getConstrainedPoint (*pointerTarget));
    outline.lineTo (body.getPointAlongPath (baseEnd));
    appendSection (outline, body, baseEnd, length);
    appendSection (outline, body, 0.0f, baseStart);
    outline.closeSubPath();
    return outline;
}
