#pragma once

#include "presets/factory/FactoryFolders.h"
#include "presets/factory/FactorySyncResult.h"

/** The lines of one installation, kept in memory and appended to the log file as one block.

    Each line is one line of the file: a line break or other control character in a message, which
    may hold text from the manifest or a file's name, is written as an escape such as "\n".
*/
class SyncLog
{
public:
    static constexpr juce::int64 maxFileBytes = 131072;

    SyncLog (FactoryFolders, juce::String productName);

    void addLine (const juce::String& message);

    /** Adds the failure's line and the facts about the folders that support would ask for. */
    void addFailure (const FactorySyncResult&);

    /** Appends the block to the first place that takes it, and puts that file into the result's
        logFile, or why no place took it into logFailure; a run that left nothing worth telling
        writes nothing. A log that cannot be written is no failure.

        The places, in order: "sync.log" in the preset root; the shared name in the temporary
        folder; a folder of this user's own there. The temporary folder is shared with other
        users, so the log is written only into a file of this user's own (see OwnFile.h): when
        another user has taken the shared name, the block goes to the user's own folder. A place
        that fails tells why in the block that the next one takes.
    */
    void write (FactorySyncResult&) const;

private:
    FactoryFolders folders;
    juce::String productName;
    juce::StringArray lines;
};
