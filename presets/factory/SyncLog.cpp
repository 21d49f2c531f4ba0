#include "presets/factory/SyncLog.h"

#include "presets/factory/FactorySync.h"
#include "presets/factory/Paths.h"

namespace
{
juce::String now()
{
    return juce::Time::getCurrentTime().toISO8601 (true);
}

juce::String yesOrNo (bool fact)
{
    return fact ? "yes" : "no";
}

const char* describe (SyncState state)
{
    switch (state)
    {
        case SyncState::skipped: return "skipped";
        case SyncState::upToDate: return "up to date";
        case SyncState::synced: return "synced";
        case SyncState::failed: return "failed";
        case SyncState::idle: break;
    }

    return "idle";
}
} // namespace

SyncLog::SyncLog (FactoryFolders foldersToUse, juce::String product)
    : folders (std::move (foldersToUse)),
      productName (std::move (product))
{
}

void SyncLog::addLine (const juce::String& message)
{
    lines.add (now() + " " + message);
}

void SyncLog::addFailure (const FactorySyncResult& result)
{
    addLine ("FAILED " + FactorySync::makeSupportCode (result) + " at " + result.step + ": "
             + result.detail + " [" + result.path + "]"
             + (result.systemError.isEmpty() ? "" : " os: " + result.systemError));

    const auto& root = folders.presetRoot.getFullPathName();
    addLine ("probe docs path: " + (root.isEmpty() ? "(empty)" : root));
    addLine ("probe docs is UNC: " + yesOrNo (root.startsWith ("\\\\")));
    addLine ("probe docs mentions OneDrive: " + yesOrNo (root.containsIgnoreCase ("OneDrive")));
    addLine ("probe docs exists: " + yesOrNo (folders.presetRoot.exists()));
    addLine ("probe staging exists: " + yesOrNo (folders.stagingFolder.exists()));
    addLine ("probe staging readable: " + yesOrNo (hasChildren (folders.stagingFolder)));
    addLine ("probe payload version: " + result.payloadVersion);
}

juce::File SyncLog::write (const FactorySyncResult& result) const
{
    if (result.state == SyncState::upToDate
        || (result.state == SyncState::skipped && lines.isEmpty()))
        return {};

    auto file = chooseFile();

    // A link at this well-known name in a shared folder must not redirect the write.
    if (file.getSize() > maxFileBytes || file.isSymbolicLink())
        if (! file.deleteFile())
            return file;

    const auto header = "==== " + productName + " sync " + now() + " result "
                        + describe (result.state) + " " + FactorySync::makeSupportCode (result);

    file.appendText (header.trimEnd() + "\n" + lines.joinIntoString ("\n") + "\n", false, false,
                     "\r\n");
    return file;
}

juce::File SyncLog::chooseFile() const
{
    // A link is taken too, to be replaced: creating the file through it could make its target.
    if (folders.presetRoot.isDirectory())
        if (auto file = folders.presetRoot.getChildFile ("sync.log");
            file.isSymbolicLink() || (file.create().wasOk() && file.existsAsFile()))
            return file;

    return folders.temporaryFolder.getChildFile ("VerdantineAudio-" + productName + "-sync.log");
}
