#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cmath>
#include <limits>

/** A value of a saved state as a finite `Number`: 0 when unreadable, saturated when too large. */
template <typename Number>
[[nodiscard]] Number readStoredNumber (const juce::var& value)
{
    using Limits = std::numeric_limits<Number>;
    const auto number = static_cast<double> (value);

    if (std::isnan (number))
        return {};

    return static_cast<Number> (std::clamp (number, static_cast<double> (Limits::lowest()),
                                            static_cast<double> (Limits::max())));
}
