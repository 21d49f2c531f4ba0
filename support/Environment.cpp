/*
 * Gathers the machine's folders, the update servers and the install lock's name in one value, and
 * derives the product's paths from it. The folder methods only join names and create nothing on
 * disk.
 */
#include "support/Environment.h"

Environment Environment::ofThisMachine()
{
    using juce::File;

    // Designated initialisers must follow the order in which the members are declared.
    return { .documentsFolder = File::getSpecialLocation (File::userDocumentsDirectory),
             .commonApplicationDataFolder =
                 File::getSpecialLocation (File::commonApplicationDataDirectory),
             .temporaryFolder = File::getSpecialLocation (File::tempDirectory),
             .updateServer = PELLUCIDOR_UPDATE_SERVER,
             .fallbackUpdateServer = PELLUCIDOR_UPDATE_FALLBACK_SERVER,
             .installLockName = getInstallLockName (product::name) };
}

juce::String Environment::getInstallLockName (juce::StringRef productName)
{
    // Depends on the product's name alone, so every caller that passes the same name gets the same
    // lock name.
    return "VD_FactorySync_" + juce::String (productName);
}

juce::File Environment::getCompanyFolder() const
{
    return documentsFolder.getChildFile (product::company);
}

juce::File Environment::getProductFolder (juce::StringRef productName) const
{
    return getCompanyFolder().getChildFile (productName);
}

juce::File Environment::getPresetRoot (juce::StringRef productName) const
{
    return getProductFolder (productName).getChildFile ("Presets");
}

// Lies under the common application data, unlike the product folder and the presets, which are in
// the user's documents.
juce::File Environment::getStagingFolder (juce::StringRef productName) const
{
    return commonApplicationDataFolder.getChildFile (product::company).getChildFile (productName);
}
