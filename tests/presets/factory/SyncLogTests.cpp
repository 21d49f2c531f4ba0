/*
 * Runs the factory sync in folders where it mostly has to fail, then checks where its log ends up
 * and what the log says. Each test arranges the folders it inherits from the scene, calls run() or
 * runFailing(), and reads the file that the result names. The log is expected as sync.log in the
 * preset root, else under a product name in the temporary folder, and if neither can be written,
 * its failure is expected in the result itself. The tests that play another user, fill a disk or
 * plant links are built on Linux only.
 */
#include "tests/helpers/FullDisk.h"
#include "tests/helpers/SecondUser.h"
#include "tests/presets/factory/FactoryScene.h"

// Under the address sanitizer GCC 12 sees uninitialised values in its own header.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wmaybe-uninitialized")
#include <regex>
JUCE_END_IGNORE_WARNINGS_GCC_LIKE

namespace
{
struct FactoryLog : testing::Test, FactoryScene
{
};

// Puts "@" in place of each time stamp, so that a whole log can be compared as text. The pattern
// wants three digits of milliseconds and a zone, either Z or a signed one such as +02:00. A time
// in another form stays in the text and makes the comparison fail.
juce::String maskTimes (const juce::String& text)
{
    const std::regex time (R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(Z|[-+]\d\d:\d\d))");
    return std::regex_replace (text.toStdString(), time, "@");
}

TEST_F (FactoryLog, DescribesTheFirstFailureOnly)
{
    // Staging loses its Presets folder as well, besides the folder creation that is made to fail
    // below. The expected text still has a single FAILED line, the one from the migration.
    stageMigration();
    (folder / "Staging/Presets").deleteRecursively();

    const auto result = runFailing (InterceptedFiles::Change::createFolder, "Old Presets");

    const auto root = folders.presetRoot.getFullPathName();
    // This is the complete log, so an extra, missing or reordered line fails the test. The empty
    // last entry makes the text end in a line break, because joinIntoString puts the separator
    // only between entries.
    const juce::StringArray expected {
        "==== " + productName + " sync @ result failed VD-SYNC-05",
        "@ staging: " + folders.stagingFolder.getFullPathName(),
        "@ preset root: " + root,
        "@ docs folder: " + folders.productFolder.getFullPathName(),
        "@ payload version: 2.0b",
        R"(@ legacy layout detected (trigger "00 Default Preset"); migrating)",
        "@ FAILED VD-SYNC-05 at migrate: backup before migration failed; presets left untouched ["
            + result.path + "] os: 13 Permission denied",
        "@ probe docs path: " + root,
        "@ probe docs is UNC: no",
        "@ probe docs mentions OneDrive: no",
        "@ probe docs exists: yes",
        "@ probe staging exists: yes",
        "@ probe staging readable: yes",
        "@ probe payload version: 2.0b",
        ""
    };

    EXPECT_EQ (juce::File (result.logFile), folders.presetRoot.getChildFile ("sync.log"));
    EXPECT_EQ (maskTimes (readLog()), expected.joinIntoString ("\r\n"));
}

TEST_F (FactoryLog, GoesToTheTemporaryFolderWithoutAPresetRoot)
{
    // The path spells "onedrive" in lower case and its folder does not exist, which is where
    // "OneDrive: yes" and "docs exists: no" below come from.
    folders.presetRoot = folder / "onedrive/Presets";
    folders.stagingFolder.createDirectory();

    const juce::File file (run().logFile);

    EXPECT_EQ (file, folder / ("VerdantineAudio-" + productName + "-sync.log"));

    for (const auto* line : { "OneDrive: yes", "docs exists: no", "staging readable: no" })
        EXPECT_TRUE (file.loadFileAsString().contains (line)) << line;
}

TEST_F (FactoryLog, StartsAfreshOnlyAboveItsSizeLimit)
{
    folders.stagingFolder.createDirectory();

    // 131072 bytes, or 128 KiB, is the largest old log that is still appended to, so the x's stay
    // in front. With one byte more the old text is dropped and the file begins with the "====" of
    // a new header.
    for (const auto& [size, start] : { std::pair (131072, "xxxx"), std::pair (131073, "====") })
    {
        folder.write ("Product/Presets/sync.log", juce::String::repeatedString ("x", size));
        run();

        EXPECT_EQ (readLog().substring (0, 4), start);
        // The new entry has to be there at both sizes, whether behind the old text or in place of
        // it.
        EXPECT_TRUE (readLog().contains ("result failed"));
    }
}

TEST_F (FactoryLog, KeepsTextFromAFileOnItsLineWithItsControlCharactersEscaped)
{
    // A plain file where the preset root should be cannot hold a log, so the log is read from the
    // path in the result and not with readLog().
    folder.write ("Product/Presets", "a file in the way");
    folder.write ("Staging/payload.json",
                  R"({"folder_name": ")" + productName + R"(", "payload": [],
                      "payload_version": "2\nrm -rf ~\r\t\u001b[8m\u2028x\u0085y"})");

    const auto log = juce::File (run().logFile).loadFileAsString();

    // The raw literal now stands for visible backslashes in the log, while the "\r\n" after it is
    // an ordinary literal and means the real end of the line.
    EXPECT_TRUE (log.contains (R"( payload version: 2\nrm -rf ~\r\t\u001b[8m\u2028x\u0085y)"
                               "\r\n"))
        << log;
    EXPECT_FALSE (log.contains ("\nrm")) << log;
}

#if JUCE_LINUX
TEST_F (FactoryLog, NeverWritesWhatAnotherUserLeftAtItsNameInASharedFolder)
{
    if (! secondUser::canBePlayed())
        GTEST_SKIP() << "playing another user takes root";

    const auto shared = folder / "Shared";
    ASSERT_TRUE (secondUser::makeSharedFolder (shared));
    // The preset root lies in a folder that is missing, so the log falls back to the temporary
    // folder, which here is the shared one.
    folders.temporaryFolder = shared;
    folders.presetRoot = folder / "missing/Presets";
    folders.stagingFolder.createDirectory();

    const auto usersFile = folder.write ("Home/.bashrc", "# the user's own\n");
    const auto name = shared.getChildFile ("VerdantineAudio-" + productName + "-sync.log");
    const auto theirs = folder / "theirs";

    // Each entry puts something else at the log's name. The ASSERT macros return from the function
    // they stand in, so a failed one ends its lambda but not the test.
    const std::pair<const char*, std::function<void()>> plantings[] {
        { "their link to the user's file", [&]
          { ASSERT_TRUE (usersFile.createSymbolicLink (name, false) && secondUser::own (name)); } },
        { "a second name of the user's file",
          [&]
          {
              // A hard link is a regular file and belongs to the user who runs the test, so
              // neither file type nor owner tells it from an ordinary log. Its link count of two
              // does.
              ASSERT_EQ (link (usersFile.getFullPathName().toRawUTF8(),
                               name.getFullPathName().toRawUTF8()),
                         0);
          } },
        { "a file of theirs that anybody may write",
          [&]
          {
              folder.write (name.getFullPathName(), "theirs");
              ASSERT_TRUE (secondUser::own (name)
                           && chmod (name.getFullPathName().toRawUTF8(), 0666) == 0);
          } },
        { "their link to a file of theirs",
          [&]
          {
              folder.write (theirs.getFullPathName(), "theirs");
              ASSERT_TRUE (secondUser::own (theirs) && theirs.createSymbolicLink (name, false)
                           && secondUser::own (name));
          } },
    };

    for (const auto& [planted, plant] : plantings)
    {
        SCOPED_TRACE (planted);
        plant();
        // Reading follows a link, so the comparison after the run also covers the text of the
        // link's target.
        const auto plantedText = name.loadFileAsString();

        const juce::File written (run().logFile);
        struct stat status
        {
        };

        EXPECT_EQ (usersFile.loadFileAsString(), "# the user's own\n");
        EXPECT_EQ (name.loadFileAsString(), plantedText);
        // lstat looks at the name itself. If the log had been written through a link, S_ISREG
        // would be false here, whereas stat would report on the target.
        ASSERT_EQ (lstat (written.getFullPathName().toRawUTF8(), &status), 0);
        EXPECT_TRUE (S_ISREG (status.st_mode) && status.st_uid == geteuid());
        EXPECT_TRUE (written.loadFileAsString().contains ("result failed"));

        // The name has to be free for the next planting, since neither kind of link can be made
        // over an existing entry. Deleting a link leaves its target alone.
        name.deleteFile();
        theirs.deleteFile();
    }
}

TEST_F (FactoryLog, OnAFullDiskGoesWhereItCanBeWrittenOrIntoTheResult)
{
    // Only the product folder is on the small disk. The test folder around it keeps its space,
    // which is why the first run can still write its log there.
    const FullDisk disk (folder / "Product");

    if (! disk.isMounted())
        GTEST_SKIP() << "mounting a small disk takes root";

    stage (R"("payload": [{"path": "Presets"}])", { { "Presets/A.vtn", "a" } });
    // The folder is made before the disk is filled, as there may be no room for it afterwards.
    folders.presetRoot.createDirectory();
    disk.fill();

    const auto elsewhere = folder / ("VerdantineAudio-" + productName + "-sync.log");
    const auto onTheDisk = folders.presetRoot.getChildFile ("sync.log");

    auto result = run();

    EXPECT_EQ (result.code, SyncCode::presetRootNotWritable);
    EXPECT_FALSE (onTheDisk.exists());
    EXPECT_EQ (juce::File (result.logFile), elsewhere);
    EXPECT_TRUE (elsewhere.loadFileAsString().contains (" could not write the log to "
                                                        + onTheDisk.getFullPathName()
                                                        + ": No space left on device\r\n"));
    EXPECT_TRUE (elsewhere.loadFileAsString().contains ("os: 28 No space left on device"));

    // Now the temporary folder is on the full disk too, so no place is left for the log. The
    // result then has an empty logFile and gives the reason in logFailure.
    folders.temporaryFolder = folders.presetRoot;
    result = run();

    EXPECT_EQ (result.logFile, "");
    EXPECT_TRUE (
        result.logFailure.contains (onTheDisk.getFullPathName() + ": No space left on device"))
        << result.logFailure;
    // Neither run may leave an empty or half-written file behind.
    EXPECT_EQ (folders.presetRoot.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

TEST_F (FactoryLog, ReplacesALinkAtItsNameInsteadOfWritingThroughIt)
{
    folders.stagingFolder.createDirectory();
    folders.presetRoot.createDirectory();
    const auto target = folder / "elsewhere/target";
    target.getParentDirectory().createDirectory();

    const auto inPresetRoot = folders.presetRoot.getChildFile ("sync.log");
    const auto inTemporaryFolder = folder / ("VerdantineAudio-" + productName + "-sync.log");

    // The preset root has to take its turn first. From the second name on, presetRoot points to a
    // missing folder and is not set back.
    for (const auto& logName : { inPresetRoot, inTemporaryFolder })
    {
        for (const auto targetExists : { true, false })
        {
            SCOPED_TRACE (logName.getFullPathName()
                          + (targetExists ? ", to a file" : ", dangling"));

            if (logName == inTemporaryFolder)
                folders.presetRoot = folder / "missing/Presets";

            // Unless the file is written again below, the link made from it dangles. Writing
            // through such a link would create the target, which the check of existsAsFile would
            // notice.
            target.deleteFile();

            if (targetExists)
            {
                ASSERT_TRUE (target.replaceWithText ("kept"));
            }

            logName.deleteFile();
            ASSERT_TRUE (target.createSymbolicLink (logName, false));

            const juce::File written (run().logFile);

            EXPECT_EQ (written, logName);
            EXPECT_FALSE (written.isSymbolicLink());
            EXPECT_TRUE (written.loadFileAsString().contains ("result failed"));
            EXPECT_EQ (target.existsAsFile(), targetExists);
            EXPECT_EQ (target.loadFileAsString(), targetExists ? "kept" : "");
        }
    }
}
#endif
} // namespace
