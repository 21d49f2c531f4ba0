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

juce::String maskTimes (const juce::String& text)
{
    const std::regex time (R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(Z|[-+]\d\d:\d\d))");
    return std::regex_replace (text.toStdString(), time, "@");
}

TEST_F (FactoryLog, DescribesTheFirstFailureOnly)
{
    stageMigration();
    (folder / "Staging/Presets").deleteRecursively();

    const auto result = runFailing (InterceptedFiles::Change::createFolder, "Old Presets");

    const auto root = folders.presetRoot.getFullPathName();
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

    for (const auto& [size, start] : { std::pair (131072, "xxxx"), std::pair (131073, "====") })
    {
        folder.write ("Product/Presets/sync.log", juce::String::repeatedString ("x", size));
        run();

        EXPECT_EQ (readLog().substring (0, 4), start);
        EXPECT_TRUE (readLog().contains ("result failed"));
    }
}

#if JUCE_LINUX
TEST_F (FactoryLog, ReplacesALinkAtItsNameInsteadOfWritingThroughIt)
{
    folders.stagingFolder.createDirectory();
    folders.presetRoot.createDirectory();
    const auto target = folder / "elsewhere/target";
    target.getParentDirectory().createDirectory();

    const auto inPresetRoot = folders.presetRoot.getChildFile ("sync.log");
    const auto inTemporaryFolder = folder / ("VerdantineAudio-" + productName + "-sync.log");

    for (const auto& logName : { inPresetRoot, inTemporaryFolder })
    {
        for (const auto targetExists : { true, false })
        {
            SCOPED_TRACE (logName.getFullPathName()
                          + (targetExists ? ", to a file" : ", dangling"));

            if (logName == inTemporaryFolder)
                folders.presetRoot = folder / "missing/Presets";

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
