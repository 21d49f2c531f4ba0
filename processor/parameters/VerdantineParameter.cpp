/*
 * Stores a parameter in its own unit and converts at the edges, since the host speaks in
 * normalised values from 0 to 1. Setting goes through `toPlain`, which clamps and snaps to the
 * range, and reading goes back through `toNormalised`; both are virtual, so a subclass can change
 * what is kept. The current and default values are separate atomics, with no ordering promised
 * between them.
 */
#include "processor/parameters/VerdantineParameter.h"

#include <algorithm>
#include <cmath>

VerdantineParameter::VerdantineParameter (const juce::ParameterID& identifier,
                                          const juce::String& parameterName,
                                          const juce::String& unit,
                                          Range valueRange,
                                          Range rangeOfOlderStates,
                                          float plainDefault)
    : RangedAudioParameter (identifier,
                            parameterName,
                            juce::AudioProcessorParameterWithIDAttributes().withLabel (unit)),
      range (std::move (valueRange)),
      legacyRange (std::move (rangeOfOlderStates)),
      value (plainDefault),
      defaultValue (plainDefault)
{
}

float VerdantineParameter::getValue() const
{
    return toNormalised (get());
}

void VerdantineParameter::setValue (float normalised)
{
    // Filtered here because `toPlain` would turn NaN into 0 and so move the parameter to the start
    // of its range.
    if (! std::isnan (normalised))
        value.store (toPlain (normalised), std::memory_order_relaxed);
}

float VerdantineParameter::getDefaultValue() const
{
    return toNormalised (defaultValue.load (std::memory_order_relaxed));
}

void VerdantineParameter::setDefaultValue (float normalised)
{
    if (! std::isnan (normalised))
        defaultValue.store (toPlain (normalised), std::memory_order_relaxed);
}

bool VerdantineParameter::wouldKeepValue (float normalised) const
{
    // Both sides take the same way through the range, so that a value typed as it is shown
    // compares equal to the last bit.
    return std::isnan (normalised) || toPlain (normalised) == toPlain (getValue());
}

void VerdantineParameter::setValueWithGesture (float normalised)
{
    // A parameter that belongs to no processor has no host to make a gesture to.
    if (getParameterIndex() < 0)
    {
        setValueNotifyingHost (normalised);
        return;
    }

    beginChangeGesture();
    setValueNotifyingHost (normalised);
    endChangeGesture();
}

// The framework's ranges assert on values outside their limits, so both conversions clamp first.
float VerdantineParameter::toPlain (float normalised) const
{
    // In a range of whole numbers from 0 to 2, 0.8 becomes 1.6 and snaps to 2, which the host then
    // reads back as 1.0.
    return convertFrom0to1 (std::isnan (normalised) ? 0.0f : std::clamp (normalised, 0.0f, 1.0f));
}

float VerdantineParameter::toNormalised (float plain) const
{
    return convertTo0to1 (std::clamp (std::isnan (plain) ? 0.0f : plain, range.start, range.end));
}

VerdantineParameter::Range VerdantineParameter::makeWholeNumberRange (int first, int last)
{
    const auto toPlainValue = [] (float start, float end, float normalised)
    { return std::clamp (start + normalised * (end - start), start, end); };

    // A range of a single value has no width to divide by, so that value is normalised to 0.
    const auto toNormalisedValue = [] (float start, float end, float plain)
    { return end > start ? std::clamp ((plain - start) / (end - start), 0.0f, 1.0f) : 0.0f; };

    const auto toWholeNumber = [] (float start, float end, float plain)
    { return static_cast<float> (juce::roundToInt (std::clamp (plain, start, end))); };

    Range wholeNumbers (static_cast<float> (first), static_cast<float> (std::max (first, last)),
                        toPlainValue, toNormalisedValue, toWholeNumber);
    // The constructor that takes conversion functions leaves the interval at 0, so the step is set
    // afterwards.
    wholeNumbers.interval = 1.0f;
    return wholeNumbers;
}

VerdantineParameter*
findParameterById (const juce::Array<juce::AudioProcessorParameter*>& parameters,
                   juce::StringRef identifier)
{
    // Parameters of other kinds fail the cast and are passed over, even when their identifier
    // matches.
    for (auto* parameter : parameters)
        if (auto* ours = dynamic_cast<VerdantineParameter*> (parameter))
            if (ours->paramID == identifier)
                return ours;

    return nullptr;
}
