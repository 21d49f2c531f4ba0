#pragma once

#include "support/Product.h"

#include <juce_core/juce_core.h>

/** The folders and servers that a plug-in instance may touch. Nothing here creates a folder. */
struct Environment
{
    juce::File documentsFolder;
    juce::File commonApplicationDataFolder;
    juce::File temporaryFolder;

    /** Scheme and host, without a path. */
    juce::String updateServer;
    juce::String fallbackUpdateServer;

    /** Keeps installations of factory content apart, across every process of the machine. */
    juce::String installLockName;

    /** The user's real folders, the servers that the build was configured with, and the lock that
        every version of the product takes. */
    [[nodiscard]] static Environment ofThisMachine();

    /** The name that the product's installations share. */
    [[nodiscard]] static juce::String getInstallLockName (juce::StringRef productName);

    [[nodiscard]] juce::File getCompanyFolder() const;
    [[nodiscard]] juce::File getProductFolder (juce::StringRef productName = product::name) const;
    [[nodiscard]] juce::File getPresetRoot (juce::StringRef productName = product::name) const;

    /** Where the installer leaves factory content, for every user of the machine. */
    [[nodiscard]] juce::File getStagingFolder (juce::StringRef productName = product::name) const;
};
