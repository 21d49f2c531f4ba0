#pragma once

#include <juce_core/juce_core.h>

/** Where this build has left its products. */
namespace builtFiles
{
/** The binary inside the bundle. */
[[nodiscard]] juce::File getVst3Module();

/** What a host is pointed at to load the VST3. */
[[nodiscard]] juce::File getVst3();

[[nodiscard]] juce::File getVst2();
[[nodiscard]] juce::File getHostProgram();
} // namespace builtFiles
