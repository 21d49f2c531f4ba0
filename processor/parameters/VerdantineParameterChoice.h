#pragma once

#include "processor/parameters/VerdantineParameter.h"

/** One of a list of named choices. The plain value is the index. */
class VerdantineParameterChoice : public VerdantineParameter
{
public:
    VerdantineParameterChoice (const juce::ParameterID& identifier,
                               const juce::String& parameterName,
                               const juce::StringArray& choiceNames,
                               int defaultIndex);

    [[nodiscard]] const juce::StringArray& getChoices() const noexcept { return choices; }
    [[nodiscard]] int getIndex() const noexcept { return juce::roundToInt (get()); }

    /** Tells the host only of a change, and without a gesture. */
    void setIndexNotifyingHost (int index);

    [[nodiscard]] int getNumSteps() const override { return choices.size(); }
    [[nodiscard]] bool isDiscrete() const override { return true; }
    [[nodiscard]] juce::String getText (float normalised, int maximumLength) const override;

    /** Letter case counts; text that names no choice gives the first. */
    [[nodiscard]] float getValueForText (const juce::String& text) const override;

private:
    const juce::StringArray choices;
};
