#pragma once

#include "editor/pages/tutorial/TutorialCheckbox.h"
#include "editor/widgets/FilledButton.h"

#include <optional>

/** The text of one step, with the buttons that lead on. Its size ignores the editor's scale. */
class TutorialManager::Bubble final : public juce::Component
{
public:
    Bubble();

    /** Shows a step, numbered from 1, and takes the size that its text needs. */
    void setStep (const juce::String& stepText, int stepNumber, int stepCount);

    /** Aims the pointer at a point in the bubble's own coordinates, or does without one. */
    void pointAt (std::optional<juce::Point<float>> target);

    [[nodiscard]] bool isRunAgainTicked() const noexcept { return runAgainBox.isTicked(); }

    void paint (juce::Graphics&) override;
    void resized() override;
    void lookAndFeelChanged() override;

    std::function<void()> onNext;
    std::function<void()> onExit;

private:
    void layOutText();
    [[nodiscard]] juce::Path makeOutline() const;

    juce::String text;
    juce::TextLayout textLayout;
    juce::Rectangle<int> textArea;
    std::optional<juce::Point<float>> pointerTarget;

    FilledButton nextButton { {}, nullptr };
    FilledButton exitButton { "Exit", nullptr };
    StyledCheckbox runAgainBox { "Run Again" };
};
