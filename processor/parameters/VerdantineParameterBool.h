/*
 * Treats a value of one half or more as on, while storing the number exactly as the host gave it.
 */
#pragma once

#include "processor/parameters/VerdantineParameter.h"

/** A switch. It keeps the value it was given unrounded, so a host reads back what it wrote. */
class VerdantineParameterBool : public VerdantineParameter
{
public:
    static constexpr float onThreshold = 0.5f;

    VerdantineParameterBool (const juce::ParameterID& identifier,
                             const juce::String& parameterName,
                             bool onByDefault);

    [[nodiscard]] bool isOn() const noexcept { return get() >= onThreshold; }

    [[nodiscard]] int getNumSteps() const override { return 2; }
    [[nodiscard]] bool isDiscrete() const override { return true; }
    [[nodiscard]] bool isBoolean() const override { return true; }
    [[nodiscard]] juce::String getText (float normalised, int maximumLength) const override;
    [[nodiscard]] float getValueForText (const juce::String& text) const override;

private:
    /* Replaces the clamping and snapping of the base class: 0.7 is kept, reads back as 0.7 and
       counts as on, where the base conversion would store 1. */
    [[nodiscard]] float toPlain (float normalised) const override { return normalised; }
    [[nodiscard]] float toNormalised (float plain) const override { return plain; }
};
