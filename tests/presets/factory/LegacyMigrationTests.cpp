#include "presets/factory/LegacyMigration.h"

#include "tests/helpers/Mounts.h"
#include "tests/presets/factory/FactoryScene.h"

namespace
{
using Change = InterceptedFiles::Change;
using testing::IsSupersetOf;

struct Migration : testing::Test, FactoryScene
{
    Migration() { stageMigration(); }
};

TEST_F (Migration, BacksEverythingUpAndCarriesTheUsersFilesOver)
{
    EXPECT_EQ (run().state, SyncState::synced);

    EXPECT_EQ (read ("Product/Presets"), migratedLayout);
    EXPECT_EQ (read ("Product/Old Presets"), oldLayout);
    EXPECT_FALSE ((folder / "Product/Presets.migrating").exists());
    EXPECT_TRUE (
        readLog().contains (R"(legacy layout detected (trigger "00 Default Preset"); migrating)"));
    EXPECT_TRUE (readLog().contains ("legacy layout migrated; backup in "
                                     + (folder / "Product/Old Presets").getFullPathName()));
}

TEST_F (Migration, HappensOnlyForTheManifestsTriggerAndWithItsPattern)
{
    stage (R"("migrate": {"trigger": "Absent"})");
    EXPECT_EQ (run().state, SyncState::synced);
    EXPECT_EQ (read ("Product/Presets"), oldLayout);
    EXPECT_FALSE (readLog().contains ("legacy"));

    getStamp().deleteFile();
    stage (R"("migrate": {"trigger": "Drums/Nested.qnel", "user_glob": "MINE.qnel"})");
    EXPECT_EQ (run().state, SyncState::synced);
    EXPECT_EQ (read ("Product/Presets"), (FileTree { { "User/Mine.qnel", "mine" },
                                                     { "User/Saved.vtn", "saved since" },
                                                     { ".favorites", "favourites" },
                                                     { ".featured", "featured" },
                                                     { ".default/default.qnel", "default" } }));
}

TEST_F (Migration, OnceCancelledDoesNotStartAndNothingIsRemovedWithoutItsBackup)
{
    stage (R"("migrate": {}, "cleanup": ["Presets/00 Default Preset", "Presets/Drums"])");
    cancel = true;

    EXPECT_EQ (run().state, SyncState::idle);
    EXPECT_EQ (read ("Product/Presets"), oldLayout);
}

TEST_F (Migration, LosesNoFileToAnotherOfTheSameName)
{
    write ("Product/Old Presets",
           { { "Mine.qnel", "earlier" }, { "Drums/Nested.qnel", "nested" } });
    write ("Product/Presets.migrating/User", { { "Mine.qnel", "in transit" } });

    EXPECT_EQ (run().state, SyncState::synced);

    auto backup = oldLayout;
    backup["Mine.qnel"] = "earlier";
    backup["Mine (2).qnel"] = "mine";
    EXPECT_EQ (read ("Product/Old Presets"), backup);
    EXPECT_EQ (read ("Product/Presets/User"), (FileTree { { "Mine.qnel", "in transit" },
                                                          { "Mine (2).qnel", "mine" },
                                                          { "~mine2.QNEL", "mine too" },
                                                          { "Saved.vtn", "saved since" } }));
}

TEST_F (Migration, AnInterruptedOneIsFinishedByAManifestThatAsksForNone)
{
    write ("Product/Presets.migrating/User", { { "Stranded.qnel", "stranded" } });
    stage (R"("payload": [])");

    EXPECT_TRUE (run().contentChanged);
    EXPECT_EQ (read ("Product/Presets/User"),
               (FileTree { { "Stranded.qnel", "stranded" }, { "Saved.vtn", "saved since" } }));
}

TEST_F (Migration, OneThatAnOlderVersionLeftGivesTheRootBackWhatItHadMovedAside)
{
    // An instance that started since, without finding the marks, saved its own.
    write ("Product/Presets", { { ".favorites", "mark\r\nnew" } });
    write (
        "Product/Presets.migrating",
        { { ".favorites", "mark\r\nold" }, { ".featured", "older" }, { ".default/a.vtn", "a" } });

    EXPECT_EQ (run().state, SyncState::synced);

    const auto kept = read ("Product/Presets");
    EXPECT_EQ (kept.at (".favorites"), "mark\r\nnew\r\nold\r\n");
    EXPECT_EQ (kept.at (".featured"), "featured");
    EXPECT_EQ (kept.at (".default/default.qnel"), "default");
    EXPECT_FALSE (kept.contains (".default/a.vtn"));
}

TEST_F (Migration, AFailedBackupLeavesTheOldLayoutButInstallsThePayload)
{
    folder.write ("Product/Old Presets", "in the way");

    const auto result = run();

    EXPECT_EQ (FactorySync::makeSupportCode (result), "VD-SYNC-05");
    EXPECT_EQ (result.step, "migrate");
    EXPECT_EQ (juce::File (result.path), folder / "Product/Old Presets");
    EXPECT_EQ (result.detail, "backup before migration failed; presets left untouched");
    EXPECT_THAT (read ("Product/Presets"), IsSupersetOf (oldLayout));
    EXPECT_EQ (read ("Product/Presets/Factory").size(), 2U);
    EXPECT_FALSE (getStamp().exists());
}

TEST_F (Migration, AFileThatWillNotMoveKeepsTheOldRootUntilTheNextStart)
{
    const auto result = runFailing (Change::rename, ".migrating/User/Mine.qnel");

    EXPECT_EQ (FactorySync::makeSupportCode (result), "VD-SYNC-06");
    EXPECT_EQ (result.step, "migrate");
    EXPECT_TRUE ((folder / "Product/Presets/Mine.qnel").exists());
    EXPECT_TRUE ((folder / "Product/Presets/Drums/Nested.qnel").exists());
    EXPECT_FALSE (readLog().contains ("migrated"));
    EXPECT_FALSE (getStamp().exists());

    folder.write ("Product/Presets/User/Saved Since.vtn", "new");
    EXPECT_EQ (run().state, SyncState::synced);

    auto expected = migratedLayout;
    expected["User/Saved Since.vtn"] = "new";
    EXPECT_EQ (read ("Product/Presets"), expected);
}

#if JUCE_LINUX
TEST_F (Migration, BacksUpEachFolderOnceHoweverManyLinksLeadToIt)
{
    // Two ways from each level to the next: a copy that follows them all makes 2^levels copies.
    constexpr auto levels = 10;
    const auto level = [this] (int number)
    { return number == 0 ? folders.presetRoot : folder / ("Elsewhere/" + juce::String (number)); };
    write ("Elsewhere", { { juce::String (levels).toStdString() + "/Deep.qnel", "deep" } });

    for (auto number = 0; number < levels; ++number)
    {
        level (number).createDirectory();

        for (const auto* name : { "A", "B" })
            ASSERT_TRUE (
                level (number + 1).createSymbolicLink (level (number).getChildFile (name), false));
    }

    EXPECT_EQ (run().state, SyncState::synced);

    auto backup = oldLayout;
    backup[juce::String::repeatedString ("A/", levels).toStdString() + "Deep.qnel"] = "deep";
    EXPECT_EQ (read ("Product/Old Presets"), backup);
}
#endif

#if JUCE_LINUX
// On a disk that ignores case, such as a USB disk, the marks and the default that the library reads
// may be spelled otherwise, as another program wrote them.
TEST (MigrationOnACaseIgnoringDisk, KeepsTheMarksAndTheDefaultHoweverTheirNamesAreSpelled)
{
    const TemporaryFolder imageFolder;
    FactoryScene scene;
    const auto disk =
        Mount::caseIgnoringDisk (imageFolder / "disk.img", scene.folders.productFolder);

    if (! disk.isMounted())
        GTEST_SKIP() << disk.getProblem();

    scene.stageMigration();
    const auto root = scene.folders.presetRoot;
    ASSERT_TRUE (root.getChildFile (".favorites").deleteFile());
    ASSERT_TRUE (root.getChildFile (".default").deleteRecursively());
    scene.write ("Product/Presets",
                 { { ".Favorites", "favourites" }, { ".DEFAULT/default.qnel", "default" } });

    EXPECT_EQ (scene.run().state, SyncState::synced);

    EXPECT_EQ (root.getChildFile (".favorites").loadFileAsString(), "favourites");
    EXPECT_EQ (root.getChildFile (".default/default.qnel").loadFileAsString(), "default");
}
#endif

TEST (MigrationPattern, KnowsOnlyALeadingStar)
{
    const std::tuple<const char*, const char*, bool> cases[] {
        { "a.QNEL", "*.qnel", true }, { "a.qnel.bak", "*.qnel", false }, { "a", "*", true },
        { "a.qnel", "", false },      { "a.qnel", "A.QNEL", true },      { "ab", "a*", false },
        { "ab", "a?", false }
    };

    for (const auto& [name, pattern, matches] : cases)
        EXPECT_EQ (LegacyMigration::matchesPattern (name, pattern), matches) << name << pattern;
}
} // namespace
