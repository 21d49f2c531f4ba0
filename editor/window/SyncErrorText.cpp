/*
 * Turns a sync result into three texts: a short tag that identifies the failure, the lines shown
 * in the overlay, and a fuller report for support. All three contain the same support code, so
 * what the user sees can be matched to the report. Only the report reads from disk.
 */
#include "editor/window/SyncErrorText.h"

#include "presets/factory/FactorySync.h"
#include "support/CheckedRead.h"
#include "support/Product.h"

namespace
{
// Counted in characters, from the end of the log; a shorter log is included whole.
constexpr int logTailLength = 4000;
constexpr juce::int64 maximumLogSize = juce::int64 { 16 } * 1024 * 1024;

juce::String explain (SyncCode code)
{
    // There is no default case, so a compiler that checks enum switches can point out a new code
    // that lacks a text.
    switch (code)
    {
        case SyncCode::noDocumentsFolder:
            return "Windows did not report a Documents folder for this account.";
        case SyncCode::presetRootNotWritable:
            return "The preset folder is not writable. Ransomware protection (Controlled Folder "
                   "Access) or folder permissions may be blocking your audio application; "
                   "allowing it usually fixes this.";
        case SyncCode::contentMissing:
        case SyncCode::badManifest:
            return "The installed factory content is unreadable. Reinstalling the plug-in should "
                   "repair it.";
        case SyncCode::backupFailed:
            return "Your older presets could not be backed up, so they were left untouched.";
        case SyncCode::writeFailed:
            return "A file could not be copied. Another program may have it open.";
        case SyncCode::stampFailed:
            return "Presets were installed, but the update marker could not be saved.";
        // Ends in the empty text below, which makeSyncErrorMessage() adds as a blank line.
        case SyncCode::none: break;
    }

    return {};
}
} // namespace

juce::String makeAcknowledgementTag (const FactorySyncResult& result)
{
    // The payload version is part of the tag, so a failure dismissed for one version is shown
    // again if it recurs with another.
    return FactorySync::makeSupportCode (result) + "@" + result.payloadVersion;
}

juce::StringArray makeSyncErrorMessage (const FactorySyncResult& result)
{
    juce::StringArray lines;

    // Leaves out a caption that would have nothing after it, which also saves a row in the
    // overlay's limited space.
    const auto addIfKnown = [&lines] (const char* caption, const juce::String& value)
    {
        if (value.isNotEmpty())
            lines.add (caption + value);
    };

    lines.add ("Some factory presets or documentation could not be installed.");
    lines.add (explain (result.code));
    lines.add ({});
    lines.add ("Support code: " + FactorySync::makeSupportCode (result));
    addIfKnown ("Location: ", result.path);
    addIfKnown ("System error: ", result.systemError);
    addIfKnown ("Details saved to: ", result.logFile);
    addIfKnown ("Details could not be saved: ", result.logFailure);
    lines.add ({});
    // One sentence split by hand over two entries, since the overlay gives each entry a row of its
    // own and wraps only while rows are spare.
    lines.add ("Your saved presets are not affected. If this keeps happening,");
    lines.add ("send the support code and the details file to support.");
    return lines;
}

juce::String makeSyncErrorReport (const FactorySyncResult& result)
{
    // Unlike the message, these fields appear even when empty, so the report keeps the same order
    // of lines for every failure.
    juce::StringArray lines { juce::String (product::company) + " preset sync report",
                              "support code: " + FactorySync::makeSupportCode (result),
                              "step: " + result.step,
                              "path: " + result.path,
                              "system error: " + result.systemError,
                              "detail: " + result.detail,
                              "payload version: " + result.payloadVersion,
                              "log file: " + result.logFile };

    if (result.logFailure.isNotEmpty())
        lines.add ("log not written: " + result.logFailure);

    // Without a readable log the report simply ends before this part.
    if (const auto log = readCheckedText (juce::File (result.logFile), maximumLogSize))
        lines.add ("log tail:\n" + log->getLastCharacters (logTailLength));

    return lines.joinIntoString ("\n");
}
