/*
 * Checks how a failed installation of factory content is reported to the user. The overlay tests
 * provoke a real failure with an empty staging folder, then look at when the overlay returns,
 * whether it stays usable and how it is laid out and coloured. The text tests need no editor: they
 * pass a FactorySyncResult to the functions that make the message, the report and the
 * acknowledgement tag. That tag, kept in the settings file, is what links one opening of the
 * editor to the next.
 */
#include "editor/window/SyncErrorOverlay.h"
#include "editor/window/SyncErrorText.h"
#include "tests/helpers/Printers.h"
#include "tests/helpers/editor/EditorFixture.h"

#include <gtest/gtest.h>

namespace
{
constexpr auto acknowledgedKey = "sync_error_acknowledged";

/** A staging folder with nothing in it: code 3, and no version. */
void spoilFactoryContent (Environment& environment)
{
    environment.getStagingFolder().createDirectory();
}

// Null if no overlay is shown. The tick comes before the search, and the pointer belongs to the
// editor that is open now, so do not keep it over another opening.
SyncErrorOverlay* openAndFindOverlay (EditorFixture& fixture)
{
    auto& editor = fixture.open();
    fixture.tick();
    return findIfShown<SyncErrorOverlay> (editor);
}

// Leaves `logFile` and `logFailure` empty, for each test to set the one it is about.
FactorySyncResult makeBlockedFolderFailure()
{
    FactorySyncResult result;
    result.state = SyncState::failed;
    result.code = SyncCode::presetRootNotWritable;
    result.step = "probe";
    result.path = R"(C:\Users\Ann\Documents\Verdantine Audio\Pellucidor\Presets)";
    result.systemError = "5: Access is denied.";
    result.detail = "the folder is not writable";
    result.payloadVersion = "1.4.0";
    return result;
}
} // namespace

TEST (SyncErrorOverlay, ComesBackUntilThisVeryFailureIsAcknowledged)
{
    EditorFixture fixture ({ .prepare = spoilFactoryContent });
    auto& settings = fixture.getProcessor().getSettingsFile();

    // The tag is the support code, an @ and the payload version. This failure has no version, so
    // its own tag ends at the @ and differs from this one.
    settings.setValue (acknowledgedKey, "VD-SYNC-03@0.9");
    ASSERT_NE (openAndFindOverlay (fixture), nullptr) << "another version's failure does not count";
    ASSERT_NE (openAndFindOverlay (fixture), nullptr) << "nor does closing the editor";
    // The overlay must keep the controls beneath it out of reach while it is up.
    EXPECT_FALSE (isReachable (findShown<juce::Button> (fixture.getEditor(), "Settings")));

    clickButton (fixture.getEditor(), "OK");
    fixture.tick();
    EXPECT_EQ (findIfShown<SyncErrorOverlay> (fixture.getEditor()), nullptr);
    EXPECT_EQ (settings.getValue (acknowledgedKey), "VD-SYNC-03@");
    // The stored tag now equals that of the failure, so a new editor opens without the overlay.
    EXPECT_EQ (openAndFindOverlay (fixture), nullptr);
}

TEST (SyncErrorOverlay, StaysAbovePagesThatAreBuiltAfterIt)
{
    EditorFixture fixture ({ .prepare = spoilFactoryContent });
    auto& editor = fixture.openWithoutWaiting();
    fixture.tick();
    // The editor was opened without waiting, so there may be no page yet that could cover the
    // overlay.
    ASSERT_TRUE (pumpUntil ([&] { return editor.getCurrentPage() != nullptr; }));

    clickButton (editor, "COPY DETAILS");
    // The line breaks on both sides make sure that the code fills a line of its own in the report.
    EXPECT_TRUE (
        juce::SystemClipboard::getTextFromClipboard().contains ("\nsupport code: VD-SYNC-03\n"));
}

TEST (SyncErrorOverlay, FollowsTheScaleAndTheScheme)
{
    EditorFixture fixture ({ .prepare = spoilFactoryContent });
    auto& overlay = *openAndFindOverlay (fixture);

    // The longest message there is.
    const TemporaryFolder folder;
    auto failure = makeBlockedFolderFailure();
    // Only the path matters here: it gives the message its "Details saved to" line, and no file is
    // written.
    failure.logFile = (folder / "sync.log").getFullPathName();
    overlay.buildMessage (failure);

    for (const auto scale : { 0.5f, 1.0f, 2.0f })
    {
        fixture.setScale (scale);
        // Areas are given as at scale 1. At 0.5 the first button below goes from 334, 424, 110, 20
        // to 167, 212, 55, 10.
        const auto scaled = [scale] (juce::Rectangle<float> area)
        { return (area * scale).toNearestInt(); };

        EXPECT_EQ (findShown<juce::Button> (overlay, "COPY DETAILS").getBounds(),
                   scaled ({ 334, 424, 110, 20 }));
        EXPECT_EQ (findShown<juce::Button> (overlay, "OK").getBounds(),
                   scaled ({ 456, 424, 110, 20 }));

        // The same overlay goes through all nine pairs of scale and scheme, so colours kept from
        // an earlier scheme would show up in the pixel.
        for (const auto scheme : { 0, 1, 2 })
        {
            fixture.setColourScheme (scheme);
            const auto image = fixture.takeSnapshot ("sync-error-" + juce::String (scheme) + "-x"
                                                     + juce::String (scale, 1));
            // A point on the panel's background; only the position is used, as a 1 x 1 area may
            // round to nothing at 0.5.
            const auto inPanel = scaled ({ 214, 300, 1, 1 }).getPosition();

            EXPECT_EQ (image.getPixelAt (inPanel.x, inPanel.y),
                       overlay.findColour (VerdantineLookAndFeel::backgroundColourId));
        }
    }
}

TEST (SyncErrorText, TheMessageLeavesOutWhatIsUnknown)
{
    EXPECT_EQ (makeSyncErrorMessage ({}).joinIntoString ("|"),
               "Some factory presets or documentation could not be installed.|||Support code: ||"
               "Your saved presets are not affected. If this keeps happening,|"
               "send the support code and the details file to support.");

    auto failure = makeBlockedFolderFailure();
    failure.logFile = "sync.log";
    const auto lines = makeSyncErrorMessage (failure);

    EXPECT_TRUE (lines[1].startsWith ("The preset folder is not writable."));
    // Takes four lines from index 3, where the support code stands.
    EXPECT_EQ (lines.joinIntoString ("|", 3, 4),
               "Support code: VD-SYNC-02|Location: " + failure.path
                   + "|System error: 5: Access is denied.|Details saved to: sync.log");
    EXPECT_EQ (makeAcknowledgementTag (failure), "VD-SYNC-02@1.4.0");
}

TEST (SyncErrorText, WithoutALogTellWhyNoPlaceTookIt)
{
    auto failure = makeBlockedFolderFailure();
    failure.logFailure = "/full/sync.log: No space left on device";

    EXPECT_TRUE (makeSyncErrorMessage (failure).contains (
        "Details could not be saved: /full/sync.log: No space left on device"));
    // The "log file" entry stays in the report with an empty value, and the reason follows it.
    EXPECT_TRUE (makeSyncErrorReport (failure).endsWith (
        "\nlog file: \nlog not written: /full/sync.log: No space left on device"));
}

TEST (SyncErrorText, TheReportEndsWithTheTailOfTheLogIfThereIsOne)
{
    const TemporaryFolder folder;
    auto failure = makeBlockedFolderFailure();
    failure.logFile = (folder / "sync.log").getFullPathName();

    const auto head =
        "Verdantine Audio preset sync report\nsupport code: VD-SYNC-02\nstep: probe\npath: "
        + failure.path
        + "\nsystem error: 5: Access is denied.\ndetail: the folder is not writable"
          "\npayload version: 1.4.0\nlog file: "
        + failure.logFile;
    // The log has a path but does not exist yet, so the report has no "log tail" section.
    EXPECT_EQ (makeSyncErrorReport (failure), head);

    // The log is 10000 characters long, of which the last 4000 are reported. With two letters, one
    // character too many would show as an "h".
    const auto tail = juce::String::repeatedString ("t", 4000);
    folder.write ("sync.log", juce::String::repeatedString ("h", 6000) + tail);
    EXPECT_EQ (makeSyncErrorReport (failure), head + "\nlog tail:\n" + tail);
}
