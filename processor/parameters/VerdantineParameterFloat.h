#pragma once

#include "processor/parameters/VerdantineParameter.h"

/** A continuous value with a unit. */
class VerdantineParameterFloat : public VerdantineParameter
{
public:
    /** Older states are read linearly between the two limits, whatever the skew. */
    VerdantineParameterFloat (const juce::ParameterID& identifier,
                              const juce::String& parameterName,
                              float minimum,
                              float maximum,
                              float plainDefault,
                              const juce::String& unit,
                              float skew = 1.0f,
                              bool symmetricSkew = false);

    VerdantineParameterFloat (const juce::ParameterID& identifier,
                              const juce::String& parameterName,
                              const Range& valueRange,
                              float plainDefault,
                              const juce::String& unit);

    /** Two decimals and no unit. */
    [[nodiscard]] juce::String getText (float normalised, int maximumLength) const override;

    /** Reads the leading number; text without one counts as 0. */
    [[nodiscard]] float getValueForText (const juce::String& text) const override;

    /** The number is cut to `maximumLength`, when that is positive, before the unit is appended.
        Negative `decimals` give the unit alone.
    */
    [[nodiscard]] virtual juce::String
    formatValue (float normalised, int maximumLength, int decimals, bool appendLabel) const;

    /** Clamps to the range; tells the host only of a change, and without a gesture. */
    void setPlainValueNotifyingHost (float plain);

    /** Whether the next host state lists this parameter under "dawm". Any thread. */
    [[nodiscard]] bool isListedAsHostChanged() const noexcept { return listed.load(); }
    void setListedAsHostChanged (bool shouldBeListed) noexcept { listed.store (shouldBeListed); }

    /** Whether the host state last restored listed it there. Any thread. */
    [[nodiscard]] bool wasChangedByHost() const noexcept { return changedByHost.load(); }
    void setChangedByHost (bool changed) noexcept { changedByHost.store (changed); }

private:
    std::atomic<bool> listed { false };
    std::atomic<bool> changedByHost { false };
};
