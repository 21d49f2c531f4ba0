/*
 * Supplies the texts that parameter-bound sliders and toggle buttons share.
 */
#include "editor/widgets/ParameterTexts.h"

#include "processor/midi/MidiTooltip.h"
#include "processor/parameters/VerdantineParameter.h"

juce::String getControlName (const VerdantineParameter& parameter)
{
    constexpr int maximumLength = 256;
    return parameter.getName (maximumLength);
}

juce::String getTooltipSuffix (const VerdantineParameter& parameter,
                               const MidiMappingManager* manager)
{
    // The manager only switches the suffix on; the controller number and the held state come from
    // the parameter.
    if (manager == nullptr)
        return {};

    return formatMidiTooltipSuffix (parameter.getControllerNumber(), parameter.isHeld());
}
