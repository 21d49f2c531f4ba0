#pragma once

#include "presets/factory/FileOperations.h"
#include "presets/factory/InstallPlan.h"

#include <set>

/** Moves a preset folder of the older layout aside and carries the user's own presets over.

    The order is: back up the root, create the work folder, move the user's files (those of the
    older layout and any in "User") into it, empty the root of all but the marks, featured authors
    and default preset, move the files to "User", remove the work folder. Each step can be
    repeated, and the work folder exists from the first change to the last, so finding one means
    "carry on". The marks and the default never leave the root, so an instance that starts while
    the migration is cut short still has them. The root itself is never removed, so it may be a
    link. The caller holds the installation's lock.
*/
class LegacyMigration
{
public:
    LegacyMigration (const juce::File& presetRoot, FileOperations&);

    [[nodiscard]] bool wasInterrupted() const noexcept { return interrupted; }
    [[nodiscard]] const juce::File& getBackupFolder() const noexcept { return backupFolder; }

    /** Leaves the root untouched, and never replaces a different file in an existing backup. */
    [[nodiscard]] StepFailure backUp();

    /** Only after a successful backup. */
    [[nodiscard]] StepFailure clearOldLayout (const InstallPlan::Migration&);

    [[nodiscard]] StepFailure restoreUserFiles();

    /** While the work folder exists, some of the user's presets may be in it and not in the root.
        Any thread; takes no lock. */
    [[nodiscard]] static bool isUnderway (const juce::File& presetRoot);

    /** "*rest" matches names that end in the rest, anything else only itself; ignores case. */
    [[nodiscard]] static bool matchesPattern (const juce::String& fileName,
                                              const juce::String& pattern);

private:
    [[nodiscard]] std::error_code copyInto (const juce::File& source,
                                            const juce::File& folder,
                                            std::set<juce::File>& copiedFolders);
    [[nodiscard]] std::error_code copyChildren (const juce::File& source,
                                                const juce::File& target,
                                                std::set<juce::File>& copiedFolders);
    [[nodiscard]] StepFailure moveInto (const juce::File& source, const juce::File& folder);
    [[nodiscard]] StepFailure createFolder (const juce::File&);
    [[nodiscard]] StepFailure removeOld (const juce::File&);
    [[nodiscard]] bool isKeptInRoot (const juce::File&) const;

    /** Adds the lines of the source to those of the target, each once. */
    [[nodiscard]] StepFailure addMarks (const juce::File& source, const juce::File& target);

    FileOperations& files;
    const juce::File root;
    const juce::File userFolder;
    const juce::File backupFolder;
    const juce::File workFolder;
    const juce::File workUserFolder;
    const bool interrupted;
};
