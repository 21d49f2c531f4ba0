/*
 * Carries a whole number on the float-based parameter: the ranges come from
 * `makeWholeNumberRange`, and text is written and read as integers.
 */
#include "processor/parameters/VerdantineParameterInt.h"

VerdantineParameterInt::VerdantineParameterInt (const juce::ParameterID& identifier,
                                                const juce::String& parameterName,
                                                int minimum,
                                                int maximum,
                                                int plainDefault,
                                                const juce::String& unit)
    : VerdantineParameter (identifier,
                           parameterName,
                           unit,
                           makeWholeNumberRange (minimum, maximum),
                           makeWholeNumberRange (minimum, maximum),
                           static_cast<float> (plainDefault))
{
}

void VerdantineParameterInt::setLegacyMinMax (int minimum, int maximum)
{
    // `applyState` reads older states through this range instead of the current one.
    setLegacyRange (makeWholeNumberRange (minimum, maximum));
}

juce::String VerdantineParameterInt::getText (float normalised, int /*maximumLength*/) const
{
    // Rounding matters because the conversion works in floats: 2.9999 must show as 3, not 2. The
    // length limit is ignored.
    return juce::String (juce::roundToInt (toPlain (normalised)));
}

float VerdantineParameterInt::getValueForText (const juce::String& text) const
{
    // Reading stops at the first character that is no digit, so "7.9" gives 7.
    return toNormalised (static_cast<float> (text.getIntValue()));
}
