#pragma once

#include "processor/parameters/VerdantineParameterExtender.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

/** A host parameter whose plain value any thread may read without a lock.

    The value is never NaN: setting one is ignored, and text that spells one is unreadable.
    Reading and `setValue` neither lock nor allocate.
*/
class VerdantineParameter : public juce::RangedAudioParameter, public VerdantineParameterExtender
{
public:
    using Range = juce::NormalisableRange<float>;

    /** The value in the parameter's own unit: decibels, per cent, 0 or 1, or an index. */
    [[nodiscard]] float get() const noexcept { return value.load (std::memory_order_relaxed); }

    [[nodiscard]] float getValue() const override;
    void setValue (float normalised) override;
    [[nodiscard]] float getDefaultValue() const override;
    [[nodiscard]] const Range& getNormalisableRange() const override { return range; }

    /** The range through which the normalised values of older states are read. */
    [[nodiscard]] const Range& getLegacyRange() const noexcept { return legacyRange; }

    virtual void setDefaultValue (float normalised);

    /** Whether setValue would leave the value as it is, once the parameter has brought the
        normalised value within its range and onto its steps as it keeps it. */
    [[nodiscard]] bool wouldKeepValue (float normalised) const;

    /** One complete edit, as the host's automation sees it: begin, set, end. */
    virtual void setValueWithGesture (float normalised);

protected:
    VerdantineParameter (const juce::ParameterID& identifier,
                         const juce::String& parameterName,
                         const juce::String& unit,
                         Range valueRange,
                         Range rangeOfOlderStates,
                         float plainDefault);

    /** A range of whole numbers, as choices and integers have. */
    [[nodiscard]] static Range makeWholeNumberRange (int first, int last);

    /** The conversions between what the host sees and what `get` returns. */
    [[nodiscard]] virtual float toPlain (float normalised) const;
    [[nodiscard]] virtual float toNormalised (float plain) const;

    void setLegacyRange (Range newRange) { legacyRange = std::move (newRange); }

private:
    const Range range;
    Range legacyRange;
    std::atomic<float> value;
    std::atomic<float> defaultValue;

    JUCE_DECLARE_NON_COPYABLE (VerdantineParameter)
};

/** The parameter with exactly this identifier, or null when there is none of our kind. */
[[nodiscard]] VerdantineParameter*
findParameterById (const juce::Array<juce::AudioProcessorParameter*>& parameters,
                   juce::StringRef identifier);
