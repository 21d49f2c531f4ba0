#pragma once

#include <juce_core/juce_core.h>

/** The places that an installation of the factory content reads and writes. */
struct FactoryFolders
{
    juce::File presetRoot;
    juce::File productFolder;
    juce::File stagingFolder;   ///< Filled by the installer; only ever read.
    juce::File temporaryFolder; ///< Takes the log when the preset root cannot.
};
