#include "tests/helpers/FileSizeLimit.h"
#include "tests/presets/factory/FactoryScene.h"

namespace
{
struct FactoryInstallation : testing::Test, FactoryScene
{
};

TEST_F (FactoryInstallation, WithoutStagedContentTouchesNothing)
{
    const auto result = run();

    EXPECT_EQ (result.state, SyncState::skipped);
    EXPECT_FALSE (result.contentChanged);
    EXPECT_EQ (FactorySync::makeSupportCode (result), "");
    EXPECT_EQ (folder.get().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

TEST_F (FactoryInstallation, RemovesThenInstallsEachEntryByItsPolicy)
{
    write ("Product", { { "Presets/.cache", "stale" },
                        { "Presets/Factory/A.vtn", "edited" },
                        { "Presets/Factory/A.vtn.vd_tmp", "left over" },
                        { "Presets/Factory/Gone.vtn", "obsolete" },
                        { "Presets/Retired/Only.vtn", "obsolete" },
                        { "Presets/Extras/Start.vtn", "edited" },
                        { "Presets/User/Mine.vtn", "mine" },
                        { "Old Docs/Deep/Guide.pdf", "obsolete" } });
    stage (R"("payload": [{"path": "Presets/Factory"},
                          {"path": "Presets\\Extras", "policy": "if_absent"},
                          {"path": "Docs/Notes.txt", "policy": "anything"}],
              "user_guide": "Guide.pdf",
              "delete": ["Presets/Factory/Gone.vtn", "Presets\\Retired\\Only.vtn", "Absent"],
              "cleanup": ["Old Docs", "Docs"])",
           { { "Presets/Factory/A.vtn", "a" },
             { "Presets/Factory/Sub/.hidden", "hidden" },
             { "Presets/Factory/~B.vtn", "" },
             { "Presets/Extras/Start.vtn", "start" },
             { "Presets/Extras/More.vtn", "more" },
             { "Docs/Notes.txt", "notes" },
             { "Guide.pdf", "guide" },
             { "Unlisted.txt", "unlisted" } });

    const auto result = run();

    EXPECT_EQ (result.state, SyncState::synced) << result.detail;
    EXPECT_TRUE (result.contentChanged);
    EXPECT_EQ (result.payloadVersion, version);
    EXPECT_EQ (read ("Product"), (FileTree { { "Presets/Factory/A.vtn", "a" },
                                             { "Presets/Factory/Sub/.hidden", "hidden" },
                                             { "Presets/Factory/~B.vtn", "" },
                                             { "Presets/Extras/Start.vtn", "edited" },
                                             { "Presets/Extras/More.vtn", "more" },
                                             { "Presets/User/Mine.vtn", "mine" },
                                             { "Docs/Notes.txt", "notes" },
                                             { "Guide.pdf", "guide" } }));
    EXPECT_FALSE ((folder / "Product/Presets/Retired").exists());
    EXPECT_EQ (getStamp().loadFileAsString(), "2.0b\r\n");
    EXPECT_TRUE (
        readLog().contains ("cleanup: removed " + (folder / "Product/Old Docs").getFullPathName()));
}

TEST_F (FactoryInstallation, AnEntryWithoutAPathIsTheWholeStagingFolder)
{
    stage (R"("payload": [{}])", { { "Presets/A.vtn", "a" } });

    EXPECT_EQ (run().state, SyncState::synced);
    EXPECT_EQ (read ("Product"), read ("Staging"));
}

TEST_F (FactoryInstallation, KeepsTheCacheWhenEverythingWasThere)
{
    write ("Product/Presets", { { ".cache", "cache" }, { "A.vtn", "edited" } });
    stage (R"("payload": [{"path": "Presets", "policy": "if_absent"}])",
           { { "Presets/A.vtn", "a" } });

    const auto result = run();

    EXPECT_EQ (result.state, SyncState::synced);
    EXPECT_FALSE (result.contentChanged);
    EXPECT_EQ (read ("Product/Presets"),
               (FileTree { { ".cache", "cache" }, { "A.vtn", "edited" } }));
}

TEST_F (FactoryInstallation, TheStampDecidesWhetherThereIsWork)
{
    stage (R"("payload": [{"path": "Presets"}])", { { "Presets/A.vtn", "a" } });

    folder.write (getStamp().getFullPathName(), " 2.0b \r\n");
    const auto result = run();
    EXPECT_EQ (result.state, SyncState::upToDate);
    EXPECT_EQ (result.logFile, "");
    EXPECT_EQ (folders.presetRoot.getNumberOfChildFiles (juce::File::findFiles), 1);

    folder.write (getStamp().getFullPathName(), "2.0B\r\n");
    EXPECT_EQ (run().state, SyncState::synced);
}

TEST_F (FactoryInstallation, CancellingEndsIdleWithoutAStamp)
{
    stage (R"("payload": [{"path": "Presets"}])",
           { { "Presets/A.vtn", "a" }, { "Presets/B.vtn", "b" } });
    InterceptedFiles files (
        [this] (auto, const juce::File& target)
        {
            cancel = cancel || target.hasFileExtension ("vtn");
            return std::error_code();
        });

    EXPECT_EQ (run (files).state, SyncState::idle);
    EXPECT_EQ (read ("Product/Presets").size(), 1U);
    EXPECT_FALSE (getStamp().exists());
    EXPECT_TRUE (readLog().contains (" result idle\r\n"));
}

TEST_F (FactoryInstallation, UsesTheFoldersOfTheEnvironment)
{
    auto environment = folder.getEnvironment();
    write ("Common/Verdantine Audio/Pellucidor",
           { { "payload.json", R"({"folder_name": "Pellucidor", "payload_version": 3,
                                   "payload": [{"path": "Presets"}]})" },
             { "Presets/A.vtn", "a" } });

    EXPECT_EQ (FactorySync (environment).run (cancel).state, SyncState::synced);
    EXPECT_TRUE ((folder / "Documents/Verdantine Audio/Pellucidor/Presets/A.vtn").exists());

    environment.documentsFolder = juce::File();
    const auto result = FactorySync (environment).run (cancel);
    EXPECT_EQ (FactorySync::makeSupportCode (result), "VD-SYNC-01");
    EXPECT_EQ (result.step, "probe");
    EXPECT_EQ (result.detail, "the system did not report a Documents folder");
    EXPECT_EQ (juce::File (result.logFile),
               folder / "Temporary/VerdantineAudio-Pellucidor-sync.log");
}

struct FailureCase
{
    std::function<void (FactoryScene&)> arrange;
    int code;
    const char* step;
    const char* path;
    const char* detail;
    bool hasSystemError = false;
};

auto writing (const char* path, const char* content = "in the way")
{
    return [=] (FactoryScene& scene)
    { scene.folder.write (path, juce::String (content).replace ("$", scene.productName)); };
}

auto removing (const char* path)
{
    return [=] (FactoryScene& scene) { (scene.folder / path).deleteRecursively(); };
}

TEST (FactoryFailures, EachIsReportedWithItsCodeAndLeavesNoStamp)
{
    constexpr auto manifest = "Staging/payload.json";
    const auto emptyingStaging = [] (FactoryScene& scene)
    {
        scene.folders.stagingFolder.deleteRecursively();
        scene.folders.stagingFolder.createDirectory();
    };
    const auto nestingDeeply = [] (FactoryScene& scene)
    { scene.folder.write (manifest, juce::String::repeatedString ("[", 1000000)); };

    const FailureCase cases[] {
        { writing ("Product/Presets"), 2, "probe", "Product/Presets",
          "cannot create files in the preset folder", true },
        { emptyingStaging, 3, "payload", "Staging", "staging folder exists but lists no content" },
        { removing ("Staging/Presets"), 3, "copy", "Staging/Presets",
          "staged payload entry is missing" },
        { removing ("Staging/Guide.pdf"), 3, "copy", "Staging/Guide.pdf",
          "staged payload entry is missing" },
        { removing (manifest), 4, "payload", manifest, "payload.json is missing" },
        { writing (manifest, "[1]"), 4, "payload", manifest, "payload.json could not be parsed" },
        { nestingDeeply, 4, "payload", manifest, "payload.json could not be parsed" },
        { writing (manifest, R"({"folder_name": "x"})"), 4, "payload", manifest,
          R"(payload folder_name "x" does not match "$")" },
        { writing (manifest, R"({"folder_name": "$"})"), 4, "payload", manifest,
          "payload.json carries no payload_version" },
        { writing ("Product/Presets/Factory"), 6, "copy", "Product/Presets/Factory",
          "could not create destination folder", true },
        { writing ("Product/Guide.pdf/file"), 6, "copy", "Product/Guide.pdf",
          "could not replace destination file", true },
    };

    for (const auto& expected : cases)
    {
        SCOPED_TRACE (expected.detail);
        FactoryScene scene;
        scene.stage (R"("payload": [{"path": "Presets"}], "user_guide": "Guide.pdf")",
                     { { "Presets/Factory/A.vtn", "a" }, { "Guide.pdf", "guide" } });
        expected.arrange (scene);

        errno = EDOM;
        const auto result = scene.run();

        EXPECT_EQ (result.state, SyncState::failed);
        EXPECT_EQ (FactorySync::makeSupportCode (result),
                   "VD-SYNC-0" + juce::String (expected.code));
        EXPECT_EQ (result.step, expected.step);
        EXPECT_EQ (juce::File (result.path), scene.folder / expected.path);
        EXPECT_EQ (result.detail, juce::String (expected.detail).replace ("$", scene.productName));
        EXPECT_EQ (result.systemError.isNotEmpty(), expected.hasSystemError) << result.systemError;
        EXPECT_FALSE (scene.getStamp().exists());
        EXPECT_FALSE ((scene.folder / "Product/Guide.pdf.vd_tmp").exists());
    }
}

TEST_F (FactoryInstallation, AFailedCopyKeepsTheOldFileAndTheCacheAndEndsThePayload)
{
    const FileTree before { { "Presets/.cache", "cache" }, { "Presets/A.vtn", "old" } };
    write ("Product", before);
    stage (R"("payload": [{"path": "Presets/A.vtn"}], "user_guide": "Guide.pdf")",
           { { "Presets/A.vtn", "new" }, { "Guide.pdf", "guide" } });

    const auto result = runFailing (InterceptedFiles::Change::fill, "A.vtn.vd_tmp");

    EXPECT_EQ (result.code, SyncCode::writeFailed);
    EXPECT_EQ (result.detail,
               "could not copy from " + (folder / "Staging/Presets/A.vtn").getFullPathName());
    EXPECT_EQ (result.systemError, "13 Permission denied");
    EXPECT_EQ (read ("Product"), before);
}

TEST_F (FactoryInstallation, AStampThatCannotBeWrittenFailsAfterTheInstallation)
{
    write ("Product/Presets", { { ".cache", "stale" } });
    getStamp().getChildFile ("in the way").createDirectory();
    stage (R"("payload": [{"path": "Presets"}])", { { "Presets/A.vtn", "a" } });

    const auto result = run();

    EXPECT_EQ (FactorySync::makeSupportCode (result), "VD-SYNC-07");
    EXPECT_EQ (result.step, "stamp");
    EXPECT_EQ (juce::File (result.path), getStamp());
    EXPECT_EQ (result.detail, "sync succeeded but the version stamp could not be written");
    EXPECT_EQ (read ("Product/Presets"), (FileTree { { "A.vtn", "a" } }));
}

TEST_F (FactoryInstallation, AnExceptionIsReportedAndReleasesTheLock)
{
    stage (R"("payload": [])");
    InterceptedFiles files ([] (auto, auto&) -> std::error_code { throw std::bad_alloc(); });

    const auto result = run (files);

    EXPECT_EQ (FactorySync::makeSupportCode (result), "VD-SYNC-06");
    EXPECT_EQ (result.step, "unexpected");
    EXPECT_EQ (result.detail, "unhandled exception during sync");
    EXPECT_EQ (run (FileOperations::real(), {}).state, SyncState::synced);
}

#if JUCE_LINUX
TEST (FactoryFailures, AFullDiskIsNeverTakenForSuccess)
{
    // The probe has 5 bytes, the stamp 6 and the preset as many as the case says.
    const std::tuple<rlim_t, size_t, SyncCode> cases[] { { 4, 1, SyncCode::presetRootNotWritable },
                                                         { 5, 100, SyncCode::writeFailed },
                                                         { 5, 1, SyncCode::stampFailed } };

    for (const auto& [limit, presetSize, code] : cases)
    {
        const FactoryScene scene;
        scene.stage (R"("payload": [{"path": "Presets"}])",
                     { { "Presets/A.vtn", std::string (presetSize, 'a') } });

        const auto result = [&, bytes = limit]
        {
            const FileSizeLimit fullDisk (bytes);
            return scene.run();
        }();

        EXPECT_EQ (result.code, code);
        EXPECT_EQ (result.systemError, "27 File too large");
        EXPECT_FALSE (scene.getStamp().exists());
        EXPECT_EQ (scene.read ("Product").size(), code == SyncCode::stampFailed ? 1U : 0U);
    }
}
#endif
} // namespace
