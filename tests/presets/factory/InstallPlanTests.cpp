#include "tests/helpers/Mounts.h"
#include "tests/helpers/SecondUser.h"
#include "tests/presets/factory/FactoryScene.h"

#if JUCE_LINUX
#include <fcntl.h>
#endif

namespace
{
/** Refusal comes before any change, even for the harmless entries that precede the bad one. */
void expectRefused (const FactoryScene& scene, const juce::String& key, const juce::String& path)
{
    SCOPED_TRACE (key + " " + path);

    const std::map<juce::String, juce::String> members {
        { "payload", R"("payload": [{"path": "Guide.pdf"}, {"path": $}], "delete": ["Keep.txt"])" },
        { "user_guide", R"("user_guide": $, "delete": ["Keep.txt"])" },
        { "delete", R"("delete": ["Keep.txt", $])" },
        { "cleanup", R"("delete": ["Keep.txt"], "cleanup": [$])" },
        { "trigger", R"("migrate": {"trigger": $})" },
        { "items", R"("migrate": {"trigger": "Old.qnel", "items": [$]})" }
    };

    scene.write ("Product", { { "Keep.txt", "keep" }, { "Presets/Old.qnel", "old" } });
    scene.write ("Outside", { { "Secret.txt", "secret" } });
    scene.stage (members.at (key).replace ("$", juce::JSON::toString (path)),
                 { { "Guide.pdf", "guide" } });
    const auto before = scene.read (".");

    const auto result = scene.run();

    EXPECT_EQ (result.code, SyncCode::badManifest);
    EXPECT_EQ (result.step, "payload");
    EXPECT_TRUE (result.detail.contains (key + " entry \"" + path + "\"")) << result.detail;
    EXPECT_EQ (scene.read ("."), before);
    EXPECT_FALSE (scene.readLog().contains ("result synced"));
}

TEST (ManifestPaths, NoEntryMayLeaveItsFolder)
{
    const FactoryScene scene;
    const auto absolute = (scene.folder / "Outside").getFullPathName();

    for (const auto* key : { "payload", "user_guide", "delete", "cleanup", "trigger", "items" })
        for (const auto& path :
             juce::StringArray { "..", "../Outside", "..\\Outside\\Secret.txt",
                                 "Presets/a/../../../Outside", "../Product2", absolute })
            expectRefused (scene, key, path);

    expectRefused (scene, "delete", "Presets/" + absolute);
    expectRefused (scene, "items", "../Keep.txt");

    for (const auto* key : { "delete", "cleanup", "trigger", "items" })
        for (const auto* folderItself : { "", ".", "./", "Presets/..", "../Product" })
            expectRefused (scene, key, folderItself);

#if JUCE_WINDOWS
    for (const auto* alias : { " ", "...", ".. ", "C:Outside", "Keep.txt:stream" })
        expectRefused (scene, "delete", alias);
#endif
}

TEST (ManifestPaths, NoEntryMayRemoveOrReplaceWhatIsTheUsers)
{
    const FactoryScene scene;
    scene.write ("Product", { { "Presets/User/Mine.vtn", "mine" },
                              { "Presets/.favorites", "1f\r\n" },
                              { "Presets/.featured", "Someone\r\n" },
                              { "Presets/.default/default.vtn", "default" },
                              { "Old Presets/Mine.qnel", "backup" } });
    scene.write ("Staging", { { "Presets/User/Factory.vtn", "factory" } });

    for (const auto* key : { "delete", "cleanup" })
        for (const auto* path :
             { "Presets", "Presets/", "Presets/.", "Presets/User", "Presets\\User\\Mine.vtn",
               "Presets/Bank/../User", "Presets/.favorites", "Presets/.featured",
               "Presets/.default", "Presets/.default/default.vtn", "Old Presets" })
            expectRefused (scene, key, path);

    for (const auto* path : { "User", "User/Mine.vtn", ".favorites", ".default" })
        expectRefused (scene, "items", path);

    for (const auto* path : { "Presets", "Presets/User/New.vtn", "Presets/.favorites",
                              "Presets/.default/default.vtn" })
        expectRefused (scene, "payload", path);
}

#if JUCE_LINUX
void link (const FactoryScene& scene, const char* from, const char* to)
{
    (scene.folder / from).getParentDirectory().createDirectory();
    (scene.folder / to).createDirectory();
    ASSERT_TRUE ((scene.folder / to).createSymbolicLink (scene.folder / from, false));
}

TEST (ManifestPaths, NoEntryMayLeaveItsFolderThroughALink)
{
    const FactoryScene scene;
    link (scene, "Staging/Linked", "Outside");
    link (scene, "Staging/Docs/Inner", "Outside");
    link (scene, "Product/Presets/Bank", "Outside");
    scene.write ("Staging", { { "Presets/Bank/Secret.txt", "overwritten" } });

    expectRefused (scene, "payload", "Linked/Secret.txt");
    expectRefused (scene, "payload", "Docs");
    expectRefused (scene, "payload", "Presets");
    expectRefused (scene, "delete", "Presets/Bank/Secret.txt");
    expectRefused (scene, "items", "Bank/Secret.txt");
}

TEST (ManifestPaths, RemovalTakesALinkAndNotWhatItPointsTo)
{
    const FactoryScene scene;
    link (scene, "Product/Docs/Inner", "Outside");
    scene.write ("Outside", { { "Secret.txt", "secret" } });
    scene.stage (R"("delete": ["Docs"])");

    EXPECT_EQ (scene.run().state, SyncState::synced);
    EXPECT_FALSE ((scene.folder / "Product/Docs").exists());
    EXPECT_EQ (scene.read ("Outside").size(), 1U);
}

TEST (ManifestPaths, APresetRootThatIsALinkIsMigratedAndStaysALink)
{
    const FactoryScene scene;
    link (scene, "Product/Presets", "Other Drive");
    link (scene, "Other Drive/Drums/Loop", "Other Drive");
    link (scene, "Other Drive/Up", "Product");
    scene.stageMigration();

    EXPECT_EQ (scene.run().state, SyncState::synced);
    EXPECT_TRUE (scene.folders.presetRoot.isSymbolicLink());
    EXPECT_EQ (scene.read ("Product/Presets"), FactoryScene::migratedLayout);
    EXPECT_EQ (scene.read ("Product/Old Presets"), FactoryScene::oldLayout);
}

/** What the user has in and beside the preset root, for an attacker to aim at. */
const FileTree usersLibrary { { "Presets/User/Mine.vtn", "mine" },
                              { "Presets/.favorites", "1f\r\n" },
                              { "Presets/.featured", "Someone\r\n" },
                              { "Presets/.default/default.vtn", "default" },
                              { "Old Presets/Mine.qnel", "backup" } };

/** The product folder on a disk that ignores case, as when Documents is on a USB disk. */
class CaseIgnoringDocuments : public testing::Test
{
protected:
    void SetUp() override
    {
        if (! disk.isMounted())
            GTEST_SKIP() << disk.getProblem();
    }

    TemporaryFolder imageFolder;
    FactoryScene scene;
    Mount disk = Mount::caseIgnoringDisk (imageFolder / "disk.img", scene.folders.productFolder);
};

TEST_F (CaseIgnoringDocuments, NoOtherSpellingOfTheUsersPlacesPassesTheGuard)
{
    scene.write ("Product", usersLibrary);
    scene.write ("Staging", { { "presets/USER/Mine.vtn", "overwritten" },
                              { "Presets/.Default/default.vtn", "overwritten" } });

    const std::pair<const char*, const char*> entries[] {
        { "delete", "presets" },
        { "delete", "Presets/user" },
        { "delete", "Presets/.FAVORITES" },
        { "cleanup", "PRESETS/.Featured" },
        { "delete", "Presets/.Default" },
        { "delete", "old presets" },
        { "cleanup", "OLD PRESETS/Mine.qnel" },
        { "items", "user" },
        { "items", ".FAVORITES" },
        { "items", ".Default" },
        { "payload", "presets/USER/Mine.vtn" },
        { "payload", "Presets/.Default/default.vtn" },
    };

    for (const auto& [key, path] : entries)
    {
        scene.write ("Product", usersLibrary);
        expectRefused (scene, key, path);
    }
}

TEST_F (CaseIgnoringDocuments, PlacesThatAreNotYetThereAreTheUsersToo)
{
    scene.write ("Staging", { { "Presets/.DEFAULT/default.vtn", "planted" },
                              { "Presets/uSER/Planted.vtn", "planted" } });

    expectRefused (scene, "payload", "Presets/.DEFAULT/default.vtn");
    expectRefused (scene, "payload", "Presets/uSER/Planted.vtn");
}

TEST_F (CaseIgnoringDocuments, FactoryContentIsInstalledThereUnderAnySpelling)
{
    scene.write ("Product", usersLibrary);
    scene.write ("Product", { { "Presets/Retired/Old.vtn", "old" } });
    scene.stage (R"("payload": [{"path": "Presets"}], "delete": ["presets/retired"])",
                 { { "Presets/Factory/A.vtn", "new a" } });

    EXPECT_EQ (scene.run().state, SyncState::synced);

    auto expected = usersLibrary;
    expected["Presets/Factory/A.vtn"] = "new a";
    EXPECT_EQ (scene.read ("Product"), expected);
}

/** The user's folder and the preset root, shown again at Product/Docs/Mirror and Docs/Root. */
class BoundIntoTheProductFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        scene.write ("Product", usersLibrary);

        for (const auto& [folder, name] : { std::pair ("Product/Presets/User", "Mirror"),
                                            std::pair ("Product/Presets", "Root") })
        {
            const auto source = scene.folder / folder;
            const auto mountPoint = scene.folder / (juce::String ("Product/Docs/") + name);
            ASSERT_TRUE (source.createDirectory().wasOk() && mountPoint.createDirectory().wasOk());
            mounts.push_back (Mount::bind (source, mountPoint));

            // A skip here, unlike one in a helper of the test's, ends the whole test.
            if (! mounts.back().isMounted())
                GTEST_SKIP() << mounts.back().getProblem();
        }
    }

    FactoryScene scene;
    std::vector<Mount> mounts;
};

TEST_F (BoundIntoTheProductFolder, NoEntryReachesTheUsersPlacesThroughTheMount)
{
    scene.write ("Staging", { { "Docs/Mirror/Mine.vtn", "overwritten" },
                              { "Docs/Root/.default/default.vtn", "overwritten" } });

    for (const auto* path : { "Docs/Mirror", "Docs/Root", "Docs" })
    {
        scene.write ("Product", usersLibrary);
        expectRefused (scene, "delete", path);
    }

    for (const auto* path : { "Docs/Mirror/Mine.vtn", "Docs/Root/.default/default.vtn" })
        expectRefused (scene, "payload", path);
}

TEST (StagedLinks, AFileOrFolderLinkedWithinTheStagingIsInstalledAsWhatItLeadsTo)
{
    const FactoryScene scene;
    scene.stage (R"("payload": [{"path": "Presets/Factory"}])",
                 { { "Kept/F.vtn", "factory" }, { "Kept/Bank/G.vtn", "bank" } });
    link (scene, "Staging/Presets/Factory/Bank", "Staging/Kept/Bank");
    ASSERT_TRUE ((scene.folder / "Staging/Kept/F.vtn")
                     .createSymbolicLink (scene.folder / "Staging/Presets/Factory/F.vtn", false));

    EXPECT_EQ (scene.run().state, SyncState::synced);
    EXPECT_EQ (scene.read ("Product/Presets/Factory"),
               (FileTree { { "Bank/G.vtn", "bank" }, { "F.vtn", "factory" } }));
}

TEST (StagedByAnotherUser, NothingOutsideTheStagingIsCopiedWhileItsFilesTurnIntoLinks)
{
    if (! secondUser::canBePlayed())
        GTEST_SKIP() << "playing another user takes root";

    const FactoryScene scene;
    scene.stage (R"("payload": [{"path": "Presets/Factory"}])",
                 { { "Presets/Factory/F.vtn", "factory" } });

    for (const auto* path : { "Staging", "Staging/Presets", "Staging/Presets/Factory" })
        ASSERT_TRUE (secondUser::own (scene.folder / path));

    const auto secret = scene.folder.write ("Home/secret.txt", "secret");
    ASSERT_EQ (chmod (secret.getFullPathName().toRawUTF8(), 0600), 0);

    const auto staging = scene.folders.stagingFolder;
    const auto path = [&] (const char* name)
    { return staging.getChildFile (name).getFullPathName().toStdString(); };
    const auto staged = path ("Presets/Factory/F.vtn");
    const auto newLink = path ("link"), newFile = path ("file");
    const auto target = secret.getFullPathName().toStdString();

    // The staged file becomes a link to the user's secret and then a file once more, each in one
    // step, as often as the other user can.
    const secondUser::Process racer (
        [&]
        {
            symlink (target.c_str(), newLink.c_str());
            rename (newLink.c_str(), staged.c_str());

            if (const auto handle = open (newFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                handle >= 0)
            {
                std::ignore = ::write (handle, "factory", 7);
                close (handle);
            }

            rename (newFile.c_str(), staged.c_str());
        });
    ASSERT_TRUE (racer.isRunning());

    const auto installed = scene.folders.presetRoot.getChildFile ("Factory/F.vtn");

    for (int started = 0; started < 200 && ! HasFailure(); ++started)
    {
        scene.getStamp().deleteFile();
        installed.deleteFile();
        std::ignore = scene.run();
        EXPECT_NE (installed.loadFileAsString(), "secret") << started;
    }
}
#endif
} // namespace
