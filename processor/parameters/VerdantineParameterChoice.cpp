/*
 * Keeps the chosen index as the plain value of a whole-number range, and turns it into a name and
 * back for the host.
 */
#include "processor/parameters/VerdantineParameterChoice.h"

VerdantineParameterChoice::VerdantineParameterChoice (const juce::ParameterID& identifier,
                                                      const juce::String& parameterName,
                                                      const juce::StringArray& choiceNames,
                                                      int defaultIndex)
    : VerdantineParameter (identifier,
                           parameterName,
                           {},
                           makeWholeNumberRange (0, choiceNames.size() - 1),
                           makeWholeNumberRange (0, choiceNames.size() - 1),
                           static_cast<float> (defaultIndex)),
      choices (choiceNames)
{
}

void VerdantineParameterChoice::setIndexNotifyingHost (int index)
{
    // `toNormalised` clamps an index past the end: with three choices, 5 gives 1.0, which is the
    // last.
    if (index != getIndex())
        setValueNotifyingHost (toNormalised (static_cast<float> (index)));
}

juce::String VerdantineParameterChoice::getText (float normalised, int /*maximumLength*/) const
{
    // With three choices, 0.6 becomes 1.2, snaps to 1 and names the second.
    return choices[juce::roundToInt (toPlain (normalised))];
}

float VerdantineParameterChoice::getValueForText (const juce::String& text) const
{
    // `indexOf` gives -1 for an unknown name, and the clamp raises that to 0.
    return toNormalised (static_cast<float> (choices.indexOf (text)));
}
