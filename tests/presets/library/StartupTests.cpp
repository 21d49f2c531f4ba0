/*
 * Checks what an instance lists, keeps and writes when it starts on a preset root. A start can
 * take the library from the cache, or scan the folder and write the cache anew. The tests prepare
 * files, start instances in turn on the same root, and tell the two ways apart by the number of
 * preset files opened or by whether a change on disk shows up. Several also stage content to
 * install or migrate, which marks and the default preset have to survive.
 */
#include "presets/factory/FactorySyncResult.h"
#include "presets/library/PresetFolder.h"
#include "support/SystemCalls.h"
#include "tests/helpers/Mounts.h"
#include "tests/helpers/ObeyedPermissions.h"
#include "tests/presets/factory/Installer.h"
#include "tests/presets/library/LibraryFixture.h"

namespace
{
using LibraryStartup = LibraryFixture;

TEST_F (LibraryStartup, AFirstStartScansAndTheNextOpensNoPresetFile)
{
    const auto odd =
        juce::String::fromUTF8 ("\xe3\x83\x89\xe3\x83\xa9\xe3\x83\xa0\xf0\x9f\xa5\x81");
    const auto file = add (odd + "/" + odd + ".vtn", { .author = odd });
    // The ./ keeps the path relative: on macOS and Linux, JUCE takes a path that begins with a
    // tilde for one in a home folder.
    add ("./~Tilde.vtn");

    const auto first = start();
    EXPECT_EQ (first->gate.filesRead, 2);

    const auto presets = first->manager.getAllPresets();
    // Each record is itself JSON, kept as a string inside the JSON of the cache, hence the second
    // escaping.
    EXPECT_EQ (read (".cache"),
               R"({"root_hash": ")" + computeRootHash (root) + R"(", "presets": [")"
                   + juce::JSON::escapeString (presets[0]->toCacheEntry (root)) + R"(", ")"
                   + juce::JSON::escapeString (presets[1]->toCacheEntry (root)) + R"("]})");

    // Built by hand instead of through start(), so that the list can be examined between
    // initialise() and the worker's answer.
    Instance second (environment);
    second.manager.initialise();
    EXPECT_EQ (second.all(), first->all()) << "before the worker has answered";
    second.waitForWorker();
    EXPECT_EQ (second.gate.filesRead, 0);

    EXPECT_TRUE (second.find ("~Tilde")->fileExists());
    second.manager.setSearchPhrase (odd);
    EXPECT_EQ (namesOf (second.manager.getFilteredPresets()), odd);
    second.load (odd);
    EXPECT_NEAR (*second.owner.level, levelIn (file), tolerance);
}

TEST_F (LibraryStartup, AnyDoubtAboutTheCacheLeadsToAScan)
{
    add ("Kit/A.vtn");
    const auto last = add ("Kit/B.vtn");
    std::ignore = start();
    const auto cache = read (".cache");

    // Covers an empty file, a cut-off one, a missing root hash, records that no longer parse or
    // lack their own hash, and nesting a million levels deep. Each must end in a scan that writes
    // the same cache again.
    for (const auto& damaged :
         { juce::String(), cache.dropLastCharacters (9), cache.replace ("root_hash", "other"),
           cache.replace (R"(\"path\")", "path"), cache.replace (R"(\"hash\")", R"(\"gone\")"),
           juce::String::repeatedString ("[", 1'000'000) })
    {
        write (".cache", damaged);
        EXPECT_EQ (start()->all(), "A B");
        EXPECT_EQ (read (".cache"), cache);
    }

    // The cache is undamaged here and only a name has changed. A scan wrote it and no start has
    // confirmed it yet, so this start still compares it with the folder.
    last.moveFileTo (last.getSiblingFile ("C.vtn"));
    EXPECT_EQ (start()->all(), "A C");
}

// The first start writes the cache and the second confirms it against the folder. The third takes
// it as it is and misses B, until an explicit rescan.
TEST_F (LibraryStartup, OnceTheCacheIsConfirmedLaterInstancesTakeItUnchecked)
{
    add ("A.vtn");
    std::ignore = start();
    std::ignore = start();
    add ("B.vtn");

    const auto instance = start();
    EXPECT_EQ (instance->all(), "A");
    instance->manager.rescan();
    instance->waitForWorker();
    EXPECT_EQ (instance->all(), "A B");
}

TEST_F (LibraryStartup, FactoryContentIsInstalledOnceAndThenListed)
{
    add ("Factory/A.vtn", { .author = "Old" });
    std::ignore = start();

    // The names stay the same, so only the installation can tell that the cache is out of date.
    const auto staging = environment.getStagingFolder();
    writePresetFile (staging.getChildFile ("Presets/Factory/A.vtn"), { .author = "New" });
    folder.write (
        staging.getChildFile ("payload.json").getFullPathName(),
        R"({"folder_name": "Pellucidor", "payload_version": "2", "payload": [{"path": "Presets"}]})");

    const auto installing = start();
    EXPECT_EQ (installing->manager.getLastSyncResult().state, SyncState::synced);
    EXPECT_EQ (installing->find ("A")->getAuthor(), "New");
    // The same payload is still staged, but its version is installed by now, so there is nothing
    // to do.
    EXPECT_EQ (start()->manager.getLastSyncResult().state, SyncState::idle);
}

TEST_F (LibraryStartup, AMigrationOfTheOlderLayoutKeepsTheUsersMarksAndDefault)
{
    add ("00 Default Preset/Init.qnel");
    const auto mine = add ("Mine.qnel");
    add (".default/default.vtn");
    write (".favorites",
           Preset::load (mine, Preset::XxHasher(), nullptr, false)->getHash() + "\r\n");
    folder.write (environment.getStagingFolder().getChildFile ("payload.json").getFullPathName(),
                  R"({"folder_name": "Pellucidor", "payload_version": "2", "payload": [],
                      "migrate": {"items": ["00 Default Preset"]}})");

    EXPECT_EQ (start()->manager.getLastSyncResult().state, SyncState::synced);

    const auto next = start();
    EXPECT_EQ (next->all(), "Mine");
    EXPECT_TRUE (next->manager.isFavourite (next->find ("Mine")));
    EXPECT_TRUE (next->manager.isDefaultPresetCurrent() && next->current() == "default");
    EXPECT_NEAR (
        *next->owner.level,
        levelIn (environment.getProductFolder().getChildFile ("Old Presets/.default/default.vtn")),
        tolerance);
}

// Interrupts the installation at step 0, then 1 and so on, until a run gets through without dying.
// That last run is checked as well before the loop ends. A failure ends the loop too, so a broken
// step cannot keep it going for ever.
TEST_F (LibraryStartup, AMigrationCutShortAnywhereKeepsTheMarksAndTheDefaultAtEveryStart)
{
    for (int step = 0; ! HasFailure(); ++step)
    {
        SCOPED_TRACE (step);

        // The instances of one process install into a root once, so each step has its own.
        const TemporaryFolder scene;
        environment = scene.getEnvironment();
        root = environment.getPresetRoot();

        folder.write (
            environment.getStagingFolder().getChildFile ("payload.json").getFullPathName(),
            R"({"folder_name": "Pellucidor", "payload_version": "2", "payload": [],
                "migrate": {"items": ["00 Default Preset"]}})");

        // Its installation is skipped, as when another instance holds the lock.
        auto withoutInstalling = environment;
        withoutInstalling.commonApplicationDataFolder = scene / "Nothing staged";

        add ("00 Default Preset/Init.qnel");
        juce::StringArray marks;

        for (const auto* path : { "Mine.qnel", "User/Saved.vtn" })
            marks.add (Preset::load (add (path), Preset::XxHasher(), nullptr, false)->getHash());

        marks.sort (false);
        write (".favorites", marks.joinIntoString ("\r\n") + "\r\n");
        const auto level = levelIn (add (".default/default.vtn"));

        const auto status = Installer (scene, "die", step).waitForStatus();

        const auto expectKept = [&] (const Instance& instance)
        {
            EXPECT_TRUE (instance.manager.isDefaultPresetCurrent()
                         && instance.current() == "default");
            EXPECT_NEAR (*instance.owner.level, level, tolerance);
            auto stored = juce::StringArray::fromLines (read (".favorites").trim());
            stored.sort (false);
            EXPECT_EQ (stored.joinIntoString (" "), marks.joinIntoString (" "));
        };

        // Looks at the half-finished state first, because the next start completes the
        // installation and would hide it.
        expectKept (*start (withoutInstalling));

        const auto finishing = start();
        EXPECT_NE (finishing->manager.getLastSyncResult().state, SyncState::failed);
        expectKept (*finishing);
        ASSERT_EQ (finishing->all(), "Mine Saved");
        EXPECT_TRUE (finishing->manager.isFavourite (finishing->find ("Mine")));
        EXPECT_TRUE (finishing->manager.isFavourite (finishing->find ("Saved")));

        if (status != installContent::diedStatus)
        {
            EXPECT_EQ (status, static_cast<int> (SyncState::synced));
            break;
        }
    }
}

#if JUCE_LINUX
// The names on disk are the same at both starts, so only what the first one left in the cache can
// tell the second that B is still to be read.
TEST_F (LibraryStartup, AFileThatCouldNotBeReadIsTriedAgainAtTheNextStart)
{
    add ("A.vtn");
    const auto path = toSystemPath (add ("B.vtn"));

    {
        const ObeyedPermissions obeyed;
        std::filesystem::permissions (path, std::filesystem::perms::none);
        EXPECT_EQ (start()->all(), "A");
        std::filesystem::permissions (path, std::filesystem::perms::owner_read);
    }

    EXPECT_EQ (start()->all(), "A B");
}
#endif

TEST_F (LibraryStartup, AFavouriteCaughtHalfWrittenKeepsItsMarkAndIsListedOnceWhole)
{
    const auto whole = writePresetFile (folder / "Whole.vtn", {}, 100).loadFileAsString();
    const auto hash =
        Preset::load (folder / "Whole.vtn", Preset::XxHasher(), nullptr, false)->getHash();

    // As another program or a sync client leaves it while it writes.
    for (const auto& cut :
         { juce::String(), whole.substring (0, 1), whole.substring (0, whole.length() / 2),
           whole.dropLastCharacters (1) })
    {
        SCOPED_TRACE (cut.length());
        // Removes the cache and the marks of the round before as well, so each cut is met by a
        // first scan.
        root.deleteRecursively();
        add ("A.vtn");
        write ("Fav.vtn", cut);
        write (".favorites", hash + "\r\n");

        EXPECT_EQ (start()->all(), "A");
        // The scan cannot tell which preset the broken file was, so it must not prune a mark that
        // matches none of those it could read.
        EXPECT_EQ (read (".favorites"), hash + "\r\n");

        write ("Fav.vtn", whole);
        const auto next = start();
        ASSERT_EQ (next->all(), "Fav A");
        EXPECT_TRUE (next->manager.isFavourite (next->find ("Fav")));
    }
}

#if ! JUCE_WINDOWS
// Making a link on Windows takes a right that a user need not have.
TEST_F (LibraryStartup, MarksKeptElsewhereThroughALinkStayThereAfterAScan)
{
    const auto hash = Preset::load (add ("A.vtn"), Preset::XxHasher(), nullptr, false)->getHash();
    const auto elsewhere = folder.write ("Synchronised/favourites", "gone\r\n" + hash + "\r\n");
    ASSERT_TRUE (elsewhere.createSymbolicLink (root.getChildFile (".favorites"), false));

    const auto instance = start();

    EXPECT_TRUE (instance->manager.isFavourite (instance->find ("A")));
    // Putting a new file in place under the same name would turn the link into an ordinary file
    // and leave the marks elsewhere out of date.
    EXPECT_TRUE (root.getChildFile (".favorites").isSymbolicLink());
    EXPECT_EQ (elsewhere.loadFileAsString(), hash + "\r\n") << "pruned where it is kept";
}
#endif

TEST_F (LibraryStartup, AnEmptyOrImpossibleFolderGivesAnEmptyLibraryWithTwoBanks)
{
    std::ignore = start();
    EXPECT_EQ (read (".cache"), R"({"root_hash": "2d06800538d394c2", "presets": null})");

    // A file stands where the folder above the root should be, so the root cannot be created and
    // each write has to fail.
    environment.documentsFolder = folder.write ("A file in the way", {});
    const auto instance = start();
    EXPECT_EQ (instance->manager.getBanks().size(), 2U);
    instance->manager.loadNextPreset ({}, true);
    EXPECT_TRUE (instance->save ("A.vtn").failed());
    EXPECT_TRUE (instance->manager.importPreset (writePresetFile (folder / "B.vtn")).failed());
    EXPECT_TRUE (instance->manager.saveDefaultPreset (makePresetState (1), {}).failed());
    EXPECT_EQ (instance->heard(), "");
}

TEST_F (LibraryStartup, BanksCountTheirPresetsAndTakeTheFirstReadablePicture)
{
    for (const auto* path :
         { "Both/A.vtn", "Both/Sub/B.vtn", "Broken/C.vtn", "User/D.vtn", "E.vtn" })
        add (path);

    // The width serves as a label: the list below shows by it which picture a bank took, and 0
    // means none.
    const auto paint = [this] (const char* path, int width)
    {
        const auto file = root.getChildFile (path);
        juce::FileOutputStream stream (file);
        juce::ImageFileFormat::findImageFormatForFileExtension (file)->writeImageToStream (
            juce::Image (juce::Image::RGB, width, 1, true), stream);
    };

    paint ("Both/artwork.png", 1);
    paint ("Both/artwork.jpg", 2);
    write ("Broken/artwork.png", "no picture");
    paint ("Broken/artwork.jpg", 3);
    paint ("User/artwork.png", 4);

    juce::StringArray banks;

    for (const auto& bank : start()->manager.getBanks())
        banks.add (bank->name + " " + juce::String (bank->count) + " "
                   + juce::String (bank->artwork.getWidth()));

    // Both counts the preset in its subfolder and prefers the .png. Broken falls back to the .jpg,
    // as its .png cannot be decoded. User takes no picture although there is one, and E.vtn,
    // directly in the root, belongs to no bank.
    EXPECT_EQ (banks.joinIntoString (", "),
               "Factory 0 0, User 1 0, Both 2 1, Broken 1 3, no bank 1 0");
}

TEST_F (LibraryStartup, ARescanEmptiesTheLibraryAndIgnoresASecondRequest)
{
    generatePresetLibrary (root, 25);
    const auto instance = start();
    auto& manager = instance->manager;

    instance->holdWorker ([&] { manager.rescan(); });
    // Comes while the first scan is held. The exact list of events below shows that it starts
    // nothing of its own.
    manager.rescan();
    EXPECT_TRUE (manager.isStartupThreadRunning() && manager.getAllPresets().empty());
    EXPECT_EQ (instance->heard(), "banks presets featured results results scan");

    instance->releaseWorker();
    EXPECT_EQ (instance->heard(), "scan scan scan banks presets featured results results presets");
    EXPECT_EQ (manager.getAllPresets().size(), 25U);
    // The status reports progress, not the final count: it stays at 20 although 25 presets are
    // listed.
    EXPECT_EQ (manager.getScanStatus().presetsFound, 20);
}

TEST_F (LibraryStartup, ClosingInTheMiddleOfAScanLeavesNoTrace)
{
    generatePresetLibrary (root, 100);
    // A scan that finished would prune this mark, as no preset matches it.
    write (".favorites", "of a preset not yet reached\r\n");

    {
        Instance instance (environment);
        instance.holdWorker ([&] { instance.manager.initialise(); });
        instance.manager.requestResetSlots();
    }

    pumpPendingMessages();
    EXPECT_FALSE (root.getChildFile (".cache").exists());
    EXPECT_EQ (read (".favorites"), "of a preset not yet reached\r\n");
}
TEST_F (LibraryStartup, AFolderMountedInsideTheRootListsItsPresetsOnce)
{
    add ("Kit/A.vtn");
    add ("Kit/Sub/B.vtn");
    // The three mounts repeat a bank beside itself, a subfolder within its bank, and the folder
    // above the root inside the root, which leads back to where the search began.
    std::vector<Mount> mounts;

    // Mounted folders are no links: only their identity tells them apart from the rest.
    for (const auto& [source, mountPoint] :
         { std::pair (root.getChildFile ("Kit"), root.getChildFile ("Mirror")),
           std::pair (root.getChildFile ("Kit/Sub"), root.getChildFile ("Kit/Again")),
           std::pair (environment.documentsFolder, root.getChildFile ("Kit/Documents")) })
    {
        ASSERT_TRUE (mountPoint.createDirectory().wasOk());
        mounts.push_back (Mount::bind (source, mountPoint));

        if (! mounts.back().isMounted())
            GTEST_SKIP() << mounts.back().getProblem();
    }

    const auto instance = start();
    EXPECT_EQ (instance->all(), "A B");
    EXPECT_EQ (instance->gate.filesRead, 2);

    const auto banks = instance->manager.getBanks();
    // The two fixed banks and one for Kit, whose second appearance as Mirror must not count as
    // another.
    EXPECT_EQ (banks.size(), 3U);
}
} // namespace
