#pragma once

#include "editor/pages/tutorial/TutorialManager.h"

/** A check box with a label, in the bubble's style. */
class TutorialManager::StyledCheckbox final : public juce::Component
{
public:
    explicit StyledCheckbox (juce::String labelText);

    [[nodiscard]] bool isTicked() const noexcept { return ticked; }
    void setTicked (bool);

    /** Draws it smaller by this factor. */
    void setShrink (float factor);

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    juce::String label;
    bool ticked = false;
    float shrink = 1.0f;
};
