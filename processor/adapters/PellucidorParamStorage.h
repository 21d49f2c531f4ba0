#pragma once

#include "dsp/graph/ProcessorParametersBase.h"
#include "processor/parameters/VerdantineParameterBool.h"
#include "processor/parameters/VerdantineParameterFloat.h"

#include <array>

/** The 25 parameters that shape the sound, and the master switch.

    The pointers are never null and do not change after construction, so any thread may follow
    them for as long as the list given to `addParameters`, or its heir, keeps the parameters.
*/
class PellucidorParamStorage final : public vtn::ProcessorParametersBase
{
public:
    /** The controls of one portion of the envelope. */
    struct Portion
    {
        VerdantineParameterFloat* level = nullptr;
        VerdantineParameterBool* active = nullptr;
        VerdantineParameterBool* mute = nullptr;
        VerdantineParameterBool* solo = nullptr;
    };

    explicit PellucidorParamStorage (VerdantineParameterBool& activeSetting);

    /** Hands the 25 over in the order in which hosts list them. Until then they belong here. */
    void addParameters (vtn::ParameterList&) override;

    /** The "active" setting, which belongs to the processor. */
    VerdantineParameterBool* masterSwitch = nullptr;

    VerdantineParameterFloat* inputLevel = nullptr;
    VerdantineParameterFloat* outputLevel = nullptr;
    VerdantineParameterFloat* mix = nullptr;
    VerdantineParameterBool* delta = nullptr;
    VerdantineParameterBool* sidechain = nullptr;
    VerdantineParameterFloat* linkAmount = nullptr;
    VerdantineParameterBool* limiterActive = nullptr;
    VerdantineParameterFloat* limiterThreshold = nullptr;

    /** Attack, decay, sustain and release, which the editor calls Smack, Punch, Body and Air. */
    std::array<Portion, 4> portions;

    VerdantineParameterFloat* separation = nullptr;

private:
    template <typename Parameter, typename... Arguments>
    Parameter* create (const juce::ParameterID&, Arguments... arguments);

    vtn::ParameterList notYetAdded;
};
