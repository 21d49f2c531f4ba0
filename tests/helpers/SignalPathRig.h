/*
 * Lets a test drive the signal path with plain values and whole buffers. The path fills the
 * parameter list first, the settings are then written into it by identifier, and the path is
 * prepared last, so preparation already sees them.
 */
#pragma once

#include "processor/SignalPath.h"
#include "tests/helpers/Audio.h"

#include <map>

/** The signal path with its parameters, prepared for stereo, without a processor or a host. */
class SignalPathRig
{
public:
    using Settings = std::map<std::string, float>;

    explicit SignalPathRig (double sampleRate = 48000.0, const Settings& settings = {})
    {
        path.addParameters (parameters);

        for (const auto& [identifier, value] : settings)
            set (identifier, value);

        path.prepare (sampleRate, 2);
    }

    [[nodiscard]] VerdantineParameter& getParameter (const std::string& identifier)
    {
        for (const auto& parameter : parameters)
            if (parameter->getParameterID() == identifier.c_str())
                return dynamic_cast<VerdantineParameter&> (*parameter);

        /* Reached only when the list has no match: the rig's own switch answers to "active", and
           another identifier throws. */
        return identifier == "active" ? masterSwitch : throw std::invalid_argument (identifier);
    }

    void set (const std::string& identifier, float plainValue)
    {
        auto& parameter = getParameter (identifier);
        parameter.setValue (parameter.convertTo0to1 (plainValue));
    }

    /** Plays all of the audio as one block. */
    juce::AudioBuffer<float> play (juce::AudioBuffer<float> main,
                                   const juce::AudioBuffer<float>& sidechain = {})
    {
        path.process (main, sidechain);
        return main;
    }

    VerdantineParameterBool masterSwitch { { "active", 1 }, "Active", true };
    vtn::ParameterList parameters;
    /* Must stay below masterSwitch, which its initialiser uses: members are built in order of
       declaration. */
    SignalPath path { masterSwitch };
};
