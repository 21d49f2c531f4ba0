#include "presets/library/HeardValues.h"

#include <algorithm>
#include <cmath>

namespace
{
// Far less than a control can be moved by, and far more than a float's rounding near 1.
constexpr float roundingOnly = 1.0e-6f;

// No parameter has this value, so that the first one heard of a parameter beyond those heard at the
// start is always a change.
constexpr float nothingHeard = -1.0f;
} // namespace

HeardValues::HeardValues()
{
    for (auto& value : values)
        value = nothingHeard;
}

void HeardValues::hearAll (const juce::Array<juce::AudioProcessorParameter*>& parameters) noexcept
{
    for (auto index = 0; index < std::min (parameters.size(), capacity); ++index)
        values[static_cast<size_t> (index)] = parameters[index]->getValue();
}

bool HeardValues::changes (int index, float normalisedValue) noexcept
{
    if (! juce::isPositiveAndBelow (index, capacity))
        return true;

    return differ (normalisedValue, values[static_cast<size_t> (index)].exchange (normalisedValue));
}

bool HeardValues::differ (float normalisedValue, float otherValue) noexcept
{
    return std::abs (normalisedValue - otherValue) > roundingOnly;
}
