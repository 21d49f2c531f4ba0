/*
 * Draws a speech bubble for one tutorial step and reports clicks on its buttons through onNext and
 * onExit. setStep() comes first: it lays out the text and finds the body's size, which the caller
 * uses to choose a position for place(). place() then fits the component around body and pointer
 * and keeps both in local coordinates, on which layout, painting and hit testing rely. One factor
 * shrinks the fonts and the lengths.
 */
#include "editor/pages/tutorial/TutorialBubble.h"

#include "editor/style/VerdantineLookAndFeel.h"

namespace
{
constexpr int bodyWidth = 236;
constexpr int smallestBodyHeight = 66;
// Two insets of 10 and the button row of 20 make 40, which leaves 10 between the text and the
// buttons.
constexpr int bodyHeightBesidesText = 50;
constexpr int pointerLength = 12;
constexpr int contentInset = 10;
constexpr int textWidth = bodyWidth - 2 * contentInset;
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

    // From 0 to 10 this makes 4 steps, at 0, 3, 6 and 9; the last line then ends exactly at 10.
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

    addAndMakeVisible (nextButton);
    addChildComponent (exitButton);
    addChildComponent (runAgainBox);

    // The meters and the waveform repaint underneath on every tick.
    setBufferedToImage (true);
}

void TutorialManager::Bubble::setStep (const juce::String& stepText,
                                       int stepNumber,
                                       int stepCount,
                                       float shrink)
{
    const auto isLast = stepNumber == stepCount;

    nextButton.setButtonText ("Next " + juce::String (stepNumber) + "/" + juce::String (stepCount));
    exitButton.setVisible (! isLast);
    runAgainBox.setVisible (isLast);

    // The same step again is only laid out afresh, for a page of another size.
    if (stepNumber != shownStep)
        runAgainBox.setTicked (false);

    shownStep = stepNumber;

    factor = shrink;
    nextButton.setFontHeight (buttonFontHeight * factor);
    exitButton.setFontHeight (buttonFontHeight * factor);
    runAgainBox.setShrink (factor);

    text = stepText;
    layOutText();

    // Measured at the shrunk font, so it is brought back to full size before scaled() shrinks the
    // sum: at factor 0.5, a layout 40 high counts as 80, and 80 + 50 gives a body of 65.
    const auto textHeight = static_cast<int> (std::ceil (textLayout.getHeight() / factor));
    bodySize = { scaled (bodyWidth),
                 scaled (std::max (smallestBodyHeight, textHeight + bodyHeightBesidesText)) };
}

int TutorialManager::Bubble::getPointerLength() const noexcept
{
    return scaled (pointerLength);
}

void TutorialManager::Bubble::place (juce::Point<int> bodyPosition,
                                     std::optional<juce::Point<int>> tip)
{
    const auto bodyInParent = bodySize + bodyPosition;

    // One pixel more on each side, for the outline's stroke.
    auto area = bodyInParent.expanded (1);

    // An empty rectangle would be ignored by getUnion(), so the tip is given a size first.
    if (tip.has_value())
        area = area.getUnion (juce::Rectangle<int> (*tip, *tip).expanded (1));

    // A body 236 by 66 at (100, 50) with its tip at (218, 140) gives an area of 238 by 92 at (99,
    // 49), a local body at (1, 1) and a local tip at (119, 91).
    body = bodyInParent - area.getPosition();
    localTip = tip.has_value() ? std::optional (*tip - area.getPosition()) : std::nullopt;

    setBounds (area);
    // setBounds() calls this only if the size changes, but the body may have moved inside a
    // component of the same size.
    resized();
    repaint();
}

juce::Rectangle<int> TutorialManager::Bubble::getBodyBounds() const
{
    return body + getPosition();
}

std::optional<juce::Point<int>> TutorialManager::Bubble::getTip() const
{
    return localTip.has_value() ? std::optional (*localTip + getPosition()) : std::nullopt;
}

bool TutorialManager::Bubble::hitTest (int x, int y)
{
    return makeOutline().contains (static_cast<float> (x), static_cast<float> (y));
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
    textArea = body.reduced (scaled (contentInset));

    auto row = textArea.removeFromBottom (scaled (buttonHeight));
    nextButton.setBounds (row.removeFromRight (scaled (nextButtonWidth)));
    // At full size the box spans 0 to 90 of the row and Exit 81 to 131. They may overlap because
    // setStep() never shows both.
    runAgainBox.setBounds (row.withWidth (scaled (checkboxWidth)));
    row.removeFromRight (scaled (buttonGap));
    exitButton.setBounds (row.removeFromRight (scaled (exitButtonWidth)));
}

void TutorialManager::Bubble::lookAndFeelChanged()
{
    layOutText();
}

int TutorialManager::Bubble::scaled (int length) const
{
    return juce::roundToInt (static_cast<float> (length) * factor);
}

void TutorialManager::Bubble::layOutText()
{
    juce::AttributedString styled;
    styled.setJustification (juce::Justification::centredLeft);
    styled.append (text, getLookAndFeel().getAlertWindowFont().withHeight (fontHeight * factor),
                   findColour (VerdantineLookAndFeel::textColourId));

    textLayout.createLayout (styled, static_cast<float> (scaled (textWidth)));
    repaint();
}

juce::Path TutorialManager::Bubble::makeOutline() const
{
    const auto bodyArea = body.toFloat();

    juce::Path outline;
    outline.addRoundedRectangle (bodyArea, cornerSize * factor);

    // A tip under the body needs no pointer; it can get there when findPlacements() finds no room
    // above or below.
    if (! localTip.has_value() || body.contains (*localTip))
        return outline;

    // The base sits on the body's edge where it is nearest to the tip, so that the pointer runs
    // straight out towards what it shows.
    const auto tip = localTip->toFloat();
    const auto bodyPath = outline;
    juce::Point<float> nearestPoint;
    const auto nearest = bodyPath.getNearestPoint (tip, nearestPoint);
    const auto length = bodyPath.getLength();
    const auto halfBase = pointerHalfBase * factor;
    // The base is cut short at the path's start and end rather than wrapped round: with a nearest
    // distance of 4 and a half base of 8, it runs from 0 to 12.
    const auto baseStart = std::max (nearest - halfBase, 0.0f);
    const auto baseEnd = std::min (nearest + halfBase, length);

    outline.clear();
    outline.startNewSubPath (bodyPath.getPointAlongPath (baseStart));
    outline.lineTo (tip);
    outline.lineTo (bodyPath.getPointAlongPath (baseEnd));
    // Goes round the rest of the body: from the base's end to the path's end, then from the path's
    // start to the base's start.
    appendSection (outline, bodyPath, baseEnd, length);
    appendSection (outline, bodyPath, 0.0f, baseStart);
    outline.closeSubPath();
    return outline;
}
