#pragma once

#include "presets/factory/FactoryFolders.h"

/** What the tests and the program install_content agree on.

        install_content FOLDER                 installs; the exit status is the SyncState
        install_content FOLDER die STEP        dies at that change to the disk, counted from 0
        install_content FOLDER pause STEP      creates FOLDER/paused there and waits until it goes
        install_content FOLDER limit BYTES     installs with files limited to that size (Linux)

    FOLDER holds the folders below; after "--instance" it is a TemporaryFolder, into whose
    environment the program installs as an instance of the plug-in does.
*/
namespace installContent
{
constexpr int diedStatus = 99;

inline FactoryFolders foldersIn (const juce::File& folder)
{
    return { .presetRoot = folder.getChildFile ("Product/Presets"),
             .productFolder = folder.getChildFile ("Product"),
             .stagingFolder = folder.getChildFile ("Staging"),
             .temporaryFolder = folder };
}

/** The lock is named after the product, so tests that run side by side each have their own. */
inline juce::String productNameFor (const juce::File& folder)
{
    return folder.getFileName();
}
} // namespace installContent
