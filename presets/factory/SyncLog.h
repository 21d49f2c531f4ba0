#pragma once

#include "presets/factory/FactoryFolders.h"
#include "presets/factory/FactorySyncResult.h"

/** The lines of one installation, kept in memory and appended to the log file as one block. */
class SyncLog
{
public:
    static constexpr juce::int64 maxFileBytes = 131072;

    SyncLog (FactoryFolders, juce::String productName);

    void addLine (const juce::String& message);

    /** Adds the failure's line and the facts about the folders that support would ask for. */
    void addFailure (const FactorySyncResult&);

    /** Returns the file it chose, or none when the run left nothing worth telling. A log that
        cannot be written is no failure.
    */
    [[nodiscard]] juce::File write (const FactorySyncResult&) const;

private:
    [[nodiscard]] juce::File chooseFile() const;

    FactoryFolders folders;
    juce::String productName;
    juce::StringArray lines;
};
