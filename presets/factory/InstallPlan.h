#pragma once

#include "presets/factory/FactoryFolders.h"
#include "presets/factory/PayloadManifest.h"
#include "support/FileIdentity.h"

/** A manifest turned into files, each of which is known to lie where the installation may act. */
struct InstallPlan
{
    struct Migration
    {
        juce::String triggerName;
        juce::File trigger;
        juce::String userGlob;
        juce::Array<juce::File> obsoleteItems;
    };

    struct Removal
    {
        juce::String listName;
        juce::File target;
    };

    struct Copy
    {
        juce::File source; ///< A single file, which may be missing.
        juce::File destination;
        bool onlyIfAbsent = false;
        std::optional<FileIdentity> sourceIdentity; ///< What the plan found at the source.
    };

    std::optional<Migration> migration;
    std::vector<Removal> removals;
    std::vector<Copy> copies;
};

/** Refuses the whole manifest if any entry reaches outside its folder, by its text or through a
    link: any user of the machine may have written it. Changes nothing on the disk.
*/
[[nodiscard]] std::variant<InstallPlan, SyncFailure> planInstallation (const PayloadManifest&,
                                                                       const FactoryFolders&);
