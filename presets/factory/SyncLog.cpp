/*
 * Gathers timestamped lines in memory and finally appends them, under one header, to a log file.
 * Messages are escaped when they are added, not when they are written, so the stored lines can be
 * joined with line breaks as they are. write comes last: it takes the lines gathered until then,
 * tries one place after another and reports the outcome through the result it was given.
 */
#include "presets/factory/SyncLog.h"

#include "presets/factory/FactorySync.h"
#include "presets/factory/Paths.h"
#include "support/OwnFile.h"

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

/** Characters that end a line, or that a terminal or an editor acts on instead of showing. */
bool isControlCharacter (juce::juce_wchar character)
{
    // The first two ranges are the ASCII and C1 controls with DEL, then come the line and
    // paragraph separators. The last two ranges hold bidirectional controls, which could make a
    // line appear in another order than it is stored.
    return character < 0x20 || (character >= 0x7f && character < 0xa0) || character == 0x2028
           || character == 0x2029 || (character >= 0x202a && character <= 0x202e)
           || (character >= 0x2066 && character <= 0x2069);
}

juce::String escapeControlCharacters (const juce::String& text)
{
    juce::String escaped;
    escaped.preallocateBytes (text.getNumBytesAsUTF8());

    for (auto remaining = text.getCharPointer(); ! remaining.isEmpty();)
    {
        const auto character = remaining.getAndAdvance();

        if (character == '\n')
            escaped << "\\n";
        else if (character == '\r')
            escaped << "\\r";
        else if (character == '\t')
            escaped << "\\t";
        else if (isControlCharacter (character))
            escaped << "\\u"
                    << juce::String::toHexString (static_cast<int> (character)).paddedLeft ('0', 4);
        else
            escaped += character;
    }

    return escaped;
}

juce::String makeLine (const juce::String& message)
{
    return now() + " " + escapeControlCharacters (message);
}

const char* describe (SyncState state)
{
    // Without a default label a compiler can warn about a state that is added later.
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
    lines.add (makeLine (message));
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
    // Answered by finding at least one entry, so an empty folder gives "no" just as an absent one
    // does.
    addLine ("probe staging readable: " + yesOrNo (hasChildren (folders.stagingFolder)));
    addLine ("probe payload version: " + result.payloadVersion);
}

void SyncLog::write (FactorySyncResult& result) const
{
    // A skipped run is worth a block once it has added a line; an up-to-date one is not, whatever
    // it added.
    if (result.state == SyncState::upToDate
        || (result.state == SyncState::skipped && lines.isEmpty()))
        return;

    const auto header = "==== " + productName + " sync " + now() + " result "
                        + describe (result.state) + " " + FactorySync::makeSupportCode (result);
    auto block = header.trimEnd() + "\r\n" + lines.joinIntoString ("\r\n") + "\r\n";

    const auto sharedName = "VerdantineAudio-" + productName;
    const auto ownFolder =
        folders.temporaryFolder.getChildFile (sharedName + "-" + getUserIdentifier());
    juce::StringArray refusals;

    // Holds block by reference: a refusal adds its reason there, so the next attempt writes it
    // along with the lines. The result names a file only after the append went well.
    const auto writeTo = [&] (const juce::File& file)
    {
        const auto appended = appendToOwnFile (file, block.toStdString(), maxFileBytes);

        if (appended.wasOk())
        {
            result.logFile = file.getFullPathName();
            return true;
        }

        const auto refusal = file.getFullPathName() + ": " + appended.getErrorMessage();
        refusals.add (refusal);
        block += makeLine ("could not write the log to " + refusal) + "\r\n";
        return false;
    };

    // The folder test comes first, so a preset root that does not exist is passed over without
    // counting as a refusal.
    if (folders.presetRoot.isDirectory() && writeTo (folders.presetRoot.getChildFile ("sync.log")))
        return;

    if (writeTo (folders.temporaryFolder.getChildFile (sharedName + "-sync.log")))
        return;

    // Asked before makeOwnFolder, since afterwards the folder is there either way. Only a folder
    // that this call made is removed again when the log cannot be written into it.
    const auto ownFolderWasThere = ownFolder.isDirectory();

    if (const auto made = makeOwnFolder (ownFolder); made.failed())
        refusals.add (ownFolder.getFullPathName() + ": " + made.getErrorMessage());
    else if (writeTo (ownFolder.getChildFile ("sync.log")))
        return;
    else if (! ownFolderWasThere)
        ownFolder.deleteFile();

    // Reached only when no place took the block; logFile has then not been set here.
    result.logFailure = refusals.joinIntoString ("; ");
}
