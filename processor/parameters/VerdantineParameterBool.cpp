#include "processor/parameters/VerdantineParameterBool.h"

VerdantineParameterBool::VerdantineParameterBool (const juce::ParameterID& identifier,
                                                  const juce::String& parameterName,
                                                  bool onByDefault)
    : VerdantineParameter (identifier,
                           parameterName,
                           {},
                           { 0.0f, 1.0f, 1.0f },
                           { 0.0f, 1.0f, 1.0f },
                           onByDefault ? 1.0f : 0.0f)
{
}

juce::String VerdantineParameterBool::getText (float normalised, int /*maximumLength*/) const
{
    return normalised >= onThreshold ? "On" : "Off";
}

float VerdantineParameterBool::getValueForText (const juce::String& text) const
{
    // "off", "no" and "false" need no case of their own: like any word they read as the integer 0.
    const auto word = text.toLowerCase();
    const auto on = word == "on" || word == "yes" || word == "true" || word.getIntValue() != 0;
    return on ? 1.0f : 0.0f;
}
