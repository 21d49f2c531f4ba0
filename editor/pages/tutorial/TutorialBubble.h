#pragma once

#include "editor/pages/tutorial/TutorialCheckbox.h"
#include "editor/widgets/FilledButton.h"

#include <optional>

/** The text of one step, with the buttons that lead on, in a body with a pointer that reaches out
    to what the step explains. Its component spans both, but takes clicks only on what it draws, so
    that the controls under the pointer's reach stay usable.

    Its sizes are fixed pixels, shrunk only by the given factor, so that its text stays readable
    however large the editor. */
class TutorialManager::Bubble final : public juce::Component
{
public:
    Bubble();

    /** Shows a step, numbered from 1, and works out the size of the body that its text needs. */
    void setStep (const juce::String& stepText, int stepNumber, int stepCount, float shrink);

    [[nodiscard]] juce::Rectangle<int> getBodySize() const noexcept { return bodySize; }

    /** The room between the body and a target, which the pointer spans. */
    [[nodiscard]] int getPointerLength() const noexcept;

    /** Puts the body where it is given, in the parent's coordinates, with the pointer's tip at
        the other point, or without a pointer. */
    void place (juce::Point<int> bodyPosition, std::optional<juce::Point<int>> tip);

    /** In the parent's coordinates. */
    [[nodiscard]] juce::Rectangle<int> getBodyBounds() const;
    [[nodiscard]] std::optional<juce::Point<int>> getTip() const;

    [[nodiscard]] bool isRunAgainTicked() const noexcept { return runAgainBox.isTicked(); }

    bool hitTest (int x, int y) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void lookAndFeelChanged() override;

    std::function<void()> onNext;
    std::function<void()> onExit;

private:
    [[nodiscard]] int scaled (int length) const;
    void layOutText();
    [[nodiscard]] juce::Path makeOutline() const;

    juce::String text;
    int shownStep = 0;
    float factor = 1.0f;
    juce::TextLayout textLayout;
    juce::Rectangle<int> bodySize, body, textArea;
    std::optional<juce::Point<int>> localTip;

    FilledButton nextButton { {}, nullptr };
    FilledButton exitButton { "Exit", nullptr };
    StyledCheckbox runAgainBox { "Run Again" };
};
