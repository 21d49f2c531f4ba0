/*
 * Builds the suffix from two independent parts, so a control that is held but not mapped gets just
 * "*".
 */
#include "processor/midi/MidiTooltip.h"

#include "processor/parameters/VerdantineParameterExtender.h"

juce::String formatMidiTooltipSuffix (int controllerNumber, bool held)
{
    juce::String suffix;

    if (controllerNumber != VerdantineParameterExtender::noController)
        suffix << " [CC# " << controllerNumber << "]";

    return held ? suffix + "*" : suffix;
}
