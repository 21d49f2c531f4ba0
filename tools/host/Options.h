#pragma once

#include <juce_core/juce_core.h>

/** The host program's command line. A file that was not named is the default juce::File. */
struct Options
{
    struct Setting
    {
        juce::String identifier, value;
    };

    juce::File plugin, input, output, sidechain;
    std::vector<Setting> settings;
    bool wantsHelp = false;

    static const char* const usage;

    /** Throws HostError. */
    [[nodiscard]] static Options parse (const juce::StringArray& arguments);
};
