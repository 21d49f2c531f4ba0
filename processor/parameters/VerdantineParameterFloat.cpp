/*
 * Converts a continuous parameter between its normalised value, its plain value and its text. The
 * host's text comes from `getText`, which leaves the work to `formatValue` with fixed choices;
 * other callers can pick the decimals and the unit themselves. Text typed in goes the other way,
 * through `toNormalised`. Code that holds a plain value sets it through
 * `setPlainValueNotifyingHost`, which filters it first.
 */
#include "processor/parameters/VerdantineParameterFloat.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
constexpr int hostDecimals = 2;
constexpr float log2Of10 = 3.321928f;

// The step is a power of ten formed as a power of two: 2 decimals give 2^-6.64, about 0.01. Adding
// half a step before the floor rounds to the nearest step, so 1.237 becomes 1.24; halves go
// upwards, so -2.5 without decimals becomes -2.
float roundToDecimals (float number, int decimals)
{
    const auto step = std::exp2 (static_cast<float> (-decimals) * log2Of10);
    return std::floor ((number + 0.5f * step) / step) * step;
}
} // namespace

VerdantineParameterFloat::VerdantineParameterFloat (const juce::ParameterID& identifier,
                                                    const juce::String& parameterName,
                                                    float minimum,
                                                    float maximum,
                                                    float plainDefault,
                                                    const juce::String& unit,
                                                    float skew,
                                                    bool symmetricSkew)
    : VerdantineParameter (identifier,
                           parameterName,
                           unit,
                           { minimum, std::max (minimum, maximum), 0.0f, skew, symmetricSkew },
                           { minimum, std::max (minimum, maximum) },
                           plainDefault)
{
}

// One range serves both for current values and for older states, so a skew in it applies to both.
VerdantineParameterFloat::VerdantineParameterFloat (const juce::ParameterID& identifier,
                                                    const juce::String& parameterName,
                                                    const Range& valueRange,
                                                    float plainDefault,
                                                    const juce::String& unit)
    : VerdantineParameter (identifier, parameterName, unit, valueRange, valueRange, plainDefault)
{
}

juce::String VerdantineParameterFloat::getText (float normalised, int maximumLength) const
{
    return formatValue (normalised, maximumLength, hostDecimals, false);
}

float VerdantineParameterFloat::getValueForText (const juce::String& text) const
{
    return toNormalised (text.getFloatValue());
}

juce::String VerdantineParameterFloat::formatValue (float normalised,
                                                    int maximumLength,
                                                    int decimals,
                                                    bool appendLabel) const
{
    if (decimals < 0)
        return label;

    const auto rounded = roundToDecimals (toPlain (normalised), decimals);
    auto text =
        decimals > 0 ? juce::String (rounded, decimals) : juce::String (juce::roundToInt (rounded));

    // This cuts characters and does not round again: "-12.35" at length 4 becomes "-12.".
    if (maximumLength > 0)
        text = text.substring (0, maximumLength);

    return appendLabel ? text + label : text;
}

void VerdantineParameterFloat::setPlainValueNotifyingHost (float plain)
{
    // NaN would pass through the clamp unchanged and then differ from every current value, so it
    // would reach the host.
    if (std::isnan (plain))
        return;

    const auto& limits = getNormalisableRange();
    const auto clamped = std::clamp (plain, limits.start, limits.end);

    if (std::not_equal_to {}(clamped, get()))
        setValueNotifyingHost (toNormalised (clamped));
}
