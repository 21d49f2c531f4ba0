#pragma once

#include "processor/parameters/VerdantineParameter.h"

/** A whole number between two limits. */
class VerdantineParameterInt : public VerdantineParameter
{
public:
    VerdantineParameterInt (const juce::ParameterID& identifier,
                            const juce::String& parameterName,
                            int minimum,
                            int maximum,
                            int plainDefault,
                            const juce::String& unit = {});

    /** The limits that older states were written with. Call it before any state is restored. */
    void setLegacyMinMax (int minimum, int maximum);

    [[nodiscard]] bool isDiscrete() const override { return true; }
    [[nodiscard]] juce::String getText (float normalised, int maximumLength) const override;
    [[nodiscard]] float getValueForText (const juce::String& text) const override;
};
