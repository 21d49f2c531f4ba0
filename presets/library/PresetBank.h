#pragma once

#include <juce_graphics/juce_graphics.h>

/** A folder at the top of the preset root. */
struct PresetBank
{
    static constexpr const char* factoryName = "Factory";
    static constexpr const char* userName = "User";

    /** Stands for the presets that lie directly in the root. */
    static constexpr const char* rootName = "no bank";

    juce::String name;

    /** Null if the bank has no picture. */
    juce::Image artwork;

    int count = 0;
};
