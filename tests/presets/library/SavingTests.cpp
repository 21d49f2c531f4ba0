/*
 * Exercises the writes that a running preset library makes to disk: saved and imported presets,
 * the default preset, the cache and the favourites. The tests change an instance, then compare it
 * with the files below the root or with a further instance started there, which has to rely on
 * those files. Scans run on a worker, so a test waits for it before looking at the result. Where a
 * write is refused or fails, a snapshot of the files is taken first and has to match afterwards.
 */
#include "presets/format/PresetReader.h"
#include "presets/library/PresetCache.h"
#include "presets/library/PresetFolder.h"
#include "presets/library/PresetScan.h"
#include "support/ShortenedText.h"
#include "support/SystemCalls.h"
#include "tests/helpers/FileSizeLimit.h"
#include "tests/helpers/ObeyedPermissions.h"
#include "tests/presets/library/LibraryFixture.h"

#include <functional>
#include <map>

namespace
{
// The members are initialised in the order they are declared, and that order matters: the preset
// in User must be on disk before start() reads the folder, and the two references point into the
// instance, which must therefore not be replaced during a test.
class PresetSaving : public LibraryFixture
{
protected:
    // Hidden files such as .cache and .favorites are included, so two equal maps mean that no file
    // was added, removed or altered in between.
    [[nodiscard]] std::map<juce::String, juce::String> readEveryFile() const
    {
        std::map<juce::String, juce::String> files;

        for (const auto& file : root.findChildFiles (juce::File::findFiles, true))
            files[file.getRelativePathFrom (root)] = file.loadFileAsString();

        return files;
    }

    juce::File old = add ("User/Old.vtn", { .author = "Amy" });
    // Lies outside the root, where no scan finds it, and shares its name with the preset above so
    // that an import meets a taken name.
    juce::File download = writePresetFile (folder / "Old.vtn", {}, 99);
    std::unique_ptr<Instance> instance = start();
    VerdantinePresetManager& manager = instance->manager;
    FakePresetOwner& owner = instance->owner;
};

TEST_F (PresetSaving, ASavedPresetIsCurrentListedAndCached)
{
    instance->load ("Old");
    *owner.level = 8.0f;
    owner.restores.clear();

    // The extension is replaced and the file goes into User: New.txt becomes User/New.vtn. The
    // third argument asks for the favourite mark.
    ASSERT_TRUE (instance->save ("New.txt", "Zed", true).wasOk());
    EXPECT_EQ (manager.getCurrentPreset()->getFile(), root.getChildFile ("User/New.vtn"));
    EXPECT_EQ (namesOf (*manager.getNavigationList()), "New Old");
    EXPECT_TRUE (manager.isFavourite (manager.getCurrentPreset()) && ! manager.isPresetModified());
    EXPECT_EQ (owner.getSettingsFile().getValue ("last_saved_preset_author"), "Zed");
    EXPECT_EQ (owner.restores.size(), 1U) << "the outgoing preset must not be heard";

    // Both files now hold level 8, and a mark belongs to the hash of the sound, not to a file or
    // its author. The mark given to New therefore covers Old too.
    ASSERT_TRUE (instance->save ("Old.vtn", "Bea").wasOk());
    EXPECT_FLOAT_EQ (levelIn (old), 8.0f);
    EXPECT_TRUE (manager.isFavourite (instance->find ("Old"))) << "it has the same sound";

    // This start opens no preset file, so the list and the new author can only come from the cache
    // that the saves updated.
    const auto next = start();
    EXPECT_EQ (next->all(), "New Old");
    EXPECT_EQ (next->find ("Old")->getAuthor(), "Bea");
    EXPECT_EQ (next->gate.filesRead, 0);
}

/** Every record that a scan of the folder now finds, in an order of their own. */
juce::String scannedRecords (const juce::File& root)
{
    const PresetReader reader { std::make_unique<Preset::IdValidator> ("pl7x"), nullptr,
                                std::make_unique<Preset::XxHasher>() };
    const std::atomic<bool> cancelled { false };
    const auto scanned = scanPresets (root, reader, cancelled, [] (auto) {});
    juce::StringArray records;

    for (const auto& preset : scanned->presets)
        records.add (preset->toCacheEntry (root));

    // The caller sorts its own records the same way, so the order in which files are met cannot
    // decide the comparison.
    records.sort (false);
    return records.joinIntoString ("\n");
}

/** What the lists, banks and filters show of the library. */
juce::String describe (const VerdantinePresetManager& manager)
{
    const auto& tree = manager.getPresetTree();
    juce::StringArray lines { namesOf (tree.allPresets), namesOf (tree.userPresets),
                              namesOf (tree.favouritePresets), namesOf (tree.filteredPresets) };

    for (const auto& nested : { tree.byBank, tree.byAuthor })
        for (const auto& [name, groups] : nested)
            for (const auto& group : groups)
                lines.add (name + " / " + group.name + ": " + namesOf (group.presets));

    for (const auto& bank : manager.getBanks())
        lines.add (bank->name + " " + juce::String (bank->count));

    for (const auto& facets :
         { manager.getCategories (true), manager.getAuthors(), manager.getTags() })
        for (const auto& facet : facets)
            lines.add (facet.name + " " + juce::String (facet.total) + " "
                       + juce::String (facet.matching));

    return lines.joinIntoString ("\n");
}

// After each save, three comparisons show that the running library has not drifted from the
// folder: the cache file against one written afresh from memory, the records in memory against
// those of a new scan, and the visible lists against those of a fresh instance.
TEST_F (PresetSaving, AfterASaveTheLibraryItsCacheAndItsHashAreThoseOfAFullScan)
{
    // Some authors, categories and tags differ only in letter case, such as amy and Amy. Whichever
    // spelling is shown, the updated library and a fresh start must agree on it.
    add ("Bass/Deep.vtn", { .author = "amy", .category = "bass", .tags = { "dark" } });
    add ("Bass/Sub/Low.vtn", { .author = "Bob", .category = "Bass", .tags = { "Dark", "wide" } });
    add ("Init.vtn", { .author = "Amy" });
    write ("Unused Presets/Retired.vtn", old.loadFileAsString());

    // In the second round a file that is no preset may be half written. Until it is saved over,
    // the hash leaves it out, so that the next start reads the folder again.
    const auto damaged = root.getChildFile ("Bass/Damaged.vtn");
    const std::atomic<bool> neverCancelled { false };

    for (const juce::String round : { "1", "2" })
    {
        if (round == "2")
            write ("Bass/Damaged.vtn", "{");

        manager.rescan();
        instance->waitForWorker();
        const auto next = start();
        auto& library = next->manager;
        library.setSearchPhrase ("o");

        // New files, high and low, over a listed file, and over the file that is no preset.
        const std::pair<juce::String, const char*> saves[] {
            { "User/New" + round, "Cy" }, { "Bass/Sub/Lower" + round, "Bob" },
            { "User/Old", "amy" },        { "Init", "Dee" },
            { "Bass/Damaged", "Cy" },
        };

        for (const auto& [name, author] : saves)
        {
            const auto file = root.getChildFile (name + ".vtn");
            const juce::URL address ("https://example.org/" + juce::String (author));
            ASSERT_TRUE (
                library.savePreset (file, author, address, "Keys", {}, { "soft" }, {}, true)
                    .wasOk());

            // False throughout round one. In round two it is true for the first four saves and
            // false for the fifth, which replaces the damaged file with a real preset.
            const auto isDamagedLeft = round == "2" && file != damaged;
            // This finds files without judging their content, so the damaged one is taken out by
            // hand to arrive at the hash that the library should have stored.
            auto paths = findPresetFiles (root, neverCancelled);

            if (isDamagedLeft)
                std::erase (paths, relativePathOf (damaged, root));

            library.waitForCache();
            const auto cache = read (".cache");
            // Overwrites the cache with one built from the list in memory and the hash of the
            // paths. Had the save stored anything else, the text read back would differ.
            ASSERT_TRUE (
                writePresetCache (root, { library.getAllPresets(), computeRootHash (paths) })
                    .wasOk());
            EXPECT_EQ (read (".cache"), cache) << name;

            juce::StringArray records;

            for (const auto& preset : library.getAllPresets())
                records.add (preset->toCacheEntry (root));

            records.sort (false);
            EXPECT_EQ (records.joinIntoString ("\n"), scannedRecords (root)) << name;

            library.saveFavourites();
            const auto fresh = start();
            fresh->manager.setSearchPhrase ("o");
            // With a damaged file left, the hash does not match the folder and the start has to
            // open files. Otherwise the cache suffices.
            EXPECT_EQ (fresh->gate.filesRead > 0, isDamagedLeft) << name;

            // A start that reads the folder meets the facets in another order.
            const auto inOrder = [&] (const VerdantinePresetManager& described)
            {
                auto lines = juce::StringArray::fromLines (describe (described));

                if (isDamagedLeft)
                    lines.sort (false);

                return lines.joinIntoString ("\n");
            };

            EXPECT_EQ (inOrder (library), inOrder (fresh->manager)) << name;
        }
    }
}

// Each instance started before the other saved, so neither began with the other's preset in its
// list. What the second save leaves in the cache must not make the next start miss First.
TEST_F (PresetSaving, OneInstancesSaveDoesNotHideAnothers)
{
    const auto other = start();
    ASSERT_TRUE (other->save ("First.vtn").wasOk());
    ASSERT_TRUE (instance->save ("Second.vtn").wasOk());
    EXPECT_EQ (start()->all(), "First Old Second");
}

TEST_F (PresetSaving, APresetSavedDuringAScanIsKeptWithItsMark)
{
    // The rescan has begun but its worker is held, so the save falls between the emptied library
    // and the result of the scan.
    instance->holdWorker ([this] { manager.rescan(); });
    const auto cache = read (".cache");
    ASSERT_TRUE (instance->save ("New.vtn", {}, true).wasOk());
    manager.waitForCache();
    EXPECT_EQ (read (".cache"), cache) << "the library is not whole yet";

    instance->releaseWorker();
    EXPECT_EQ (instance->all(), "New Old");
    // A scan prunes marks that match no preset it knows, so the new preset must count as known
    // although it was saved after the scan began.
    EXPECT_EQ (namesOf (start()->manager.getPresetTree().favouritePresets), "New");
}

// A taken name gets a number: with Old.vtn in place, the first import becomes Old-1 and the second
// Old-2.
TEST_F (PresetSaving, AnImportNeverOverwrites)
{
    const auto before = old.loadFileAsString();

    for (const auto* name : { "Old-1", "Old-2" })
    {
        ASSERT_TRUE (manager.importPreset (download).wasOk());
        EXPECT_EQ (instance->current(), name);
    }

    EXPECT_NEAR (*owner.level, levelIn (download), tolerance);
    EXPECT_EQ (old.loadFileAsString(), before);

    // The extension is part of the name that has to be free, so Old.qnel keeps its name beside
    // Old.vtn. It is the fourth entry after Old, Old-1 and Old-2.
    ASSERT_TRUE (
        manager.importPreset (folder.write ("Old.qnel", R"({"pluginID": "pl7x"})")).wasOk());
    EXPECT_EQ (manager.getCurrentPreset()->getFile(), root.getChildFile ("User/Old.qnel"));
    EXPECT_TRUE (owner.restores.back().legacy);
    EXPECT_EQ (manager.getNavigationList()->size(), 4U);
}

TEST_F (PresetSaving, WhatCannotBeSavedOrImportedSaysSoAndChangesNothing)
{
    const auto untouched = readEveryFile();
    const auto foreign =
        folder.write ("Foreign.vtn", old.loadFileAsString().replace ("pl7x", "else"));
    EXPECT_TRUE (
        manager.importPreset (foreign).getErrorMessage().endsWith ("preset validation failed"));
    EXPECT_TRUE (manager.importPreset (folder / "Missing.vtn").failed());
    EXPECT_EQ (readEveryFile(), untouched);

    ASSERT_TRUE (manager.saveDefaultPreset (owner.getProcessorState(), {}).wasOk());
    const auto before = readEveryFile();
    owner.hasIdentity = false;
    EXPECT_TRUE (instance->save ("Old.vtn").failed());
    EXPECT_TRUE (manager.saveDefaultPreset (owner.getProcessorState(), {}).failed());

    EXPECT_EQ (readEveryFile(), before);
    EXPECT_EQ (instance->heard(), "");
}

#if JUCE_LINUX
TEST_F (PresetSaving, AWriteThatFailsPartWayCostsNoFile)
{
    ASSERT_TRUE (manager.saveDefaultPreset (owner.getProcessorState(), {}).wasOk());
    const auto hash = instance->find ("Old")->getHash();
    const auto before = readEveryFile();
    *owner.level = 8.0f;
    manager.setFavourite (hash, false);
    std::vector<juce::Result> results;

    {
        const FileSizeLimit limit (10);
        // A braced list is evaluated from left to right, so each result stands at the index of its
        // expected message below.
        results = { instance->save ("Old.vtn", "Zed"), instance->save ("New.vtn", "Zed"),
                    manager.importPreset (download),
                    manager.saveDefaultPreset (owner.getProcessorState(), {}) };

        // Ends by writing the cache and the favourites.
        manager.rescan();
        // Has to happen inside this scope, or the worker could write after the limit is lifted.
        instance->waitForWorker();
    }

    // A message shortens a long path, as the temporary folder's can be.
    const auto user = shortenedPath (root.getChildFile ("User"));
    const juce::String saying[] {
        "The preset \"Old\" could not be saved in " + user + ":\n",
        "The preset \"New\" could not be saved in " + user + ":\n",
        "The preset \"Old.vtn\" could not be copied into " + user + ":\n",
        "The default preset could not be saved in " + shortenedPath (root.getChildFile (".default"))
            + ":\n",
    };

    for (size_t i = 0; i < results.size(); ++i)
    {
        const auto message = results[i].getErrorMessage();
        EXPECT_TRUE (message.startsWith (saying[i])) << message;
        EXPECT_GT (message.length(), saying[i].length() + 2) << "the system's reason follows";
    }

    EXPECT_EQ (readEveryFile(), before);
    EXPECT_TRUE (manager.isPresetModified());
    EXPECT_EQ (instance->current(), "none");
    EXPECT_FALSE (owner.getSettingsFile().containsKey ("last_saved_preset_author"));

    manager.saveFavourites();
    EXPECT_EQ (read (".favorites"), hash + "\r\n") << "the mark waits for the next write";
}
#endif

TEST_F (PresetSaving, ANewDefaultReplacesTheOlderOneAndStartsTheNextInstance)
{
    const auto older = write (".default/default.qnel", R"({"pluginID": "pl7x"})");
    EXPECT_TRUE (start()->owner.restores.at (0).legacy);

    // Beside a .qnel default the .vtn one decides: being damaged, it leaves the new instance
    // without a preset, and the older file does not step in.
    write (".default/default.vtn", "damaged");
    EXPECT_EQ (start()->current(), "none");

    *owner.level = 8.0f;
    *owner.scale = 2.0f;
    EXPECT_TRUE (manager.isDefaultPresetCurrent()) << "there is neither";
    ASSERT_TRUE (manager.saveDefaultPreset (owner.getProcessorState(), {}).wasOk());
    EXPECT_FALSE (older.exists() || manager.isDefaultPresetCurrent());

    const auto next = start();
    EXPECT_FLOAT_EQ (*next->owner.level, 8.0f);
    EXPECT_FLOAT_EQ (*next->owner.scale, 2.0f);
    EXPECT_TRUE (next->manager.isDefaultPresetCurrent() && next->manager.areSlotsEqual());
    EXPECT_FALSE (next->manager.isPresetModified());
    EXPECT_EQ (next->all(), "Old");
}

// setFavourite turns a mark over, so two calls cancel out. The first instance drops "removed" and
// adds "first"; the second adds "second" and leaves "first" alone. Both started from the same two
// marks, so each save must apply its own changes to the file as it is by then. Had the second
// written its whole set, "removed" would have come back.
TEST_F (PresetSaving, InstancesMergeTheirFavourites)
{
    write (".favorites", "kept\nremoved\n");
    const auto first = start();
    const auto second = start();

    for (const auto* hash : { "removed", "first" })
        first->manager.setFavourite (hash, false);

    for (const auto* hash : { "second", "first", "first" })
        second->manager.setFavourite (hash, false);

    first->manager.saveFavourites();
    second->manager.saveFavourites();
    EXPECT_EQ (read (".favorites"), "first\r\nkept\r\nsecond\r\n");

    // A change is applied once, and does not undo what somebody else has done since.
    write (".favorites", "removed\n");
    first->manager.saveFavourites();
    EXPECT_EQ (read (".favorites"), "removed\r\n");
}

#if JUCE_LINUX
// A preset that a scan cannot reach is not the same as one that is gone, so its mark must survive.
// Three ways are tried: a link whose target has moved, a root that has moved, and a file without
// read permission.
TEST_F (PresetSaving, AScanThatCouldNotReadAPresetKeepsItsMark)
{
    const auto disk = folder / "Disk";
    const auto mine = writePresetFile (disk.getChildFile ("Mine.vtn"), {}, 98);
    ASSERT_TRUE (disk.createSymbolicLink (root.getChildFile ("Disk"), false));

    const auto takeAway = [] (const juce::File& place)
    {
        // Captures the path by value, because the returned function outlives the parameter. Called
        // with true it moves the folder to Away, with false back again.
        return [place] (bool away)
        {
            const auto elsewhere = place.getSiblingFile ("Away");
            ASSERT_TRUE ((away ? place : elsewhere).moveFileTo (away ? elsewhere : place));
        };
    };

    const auto forbid = [&] (bool forbidden)
    {
        std::filesystem::permissions (toSystemPath (mine),
                                      forbidden ? std::filesystem::perms::none
                                                : std::filesystem::perms::owner_read);
    };

    const std::function<void (bool)> waysToMakeItUnreadable[] { takeAway (disk), takeAway (root),
                                                                forbid };

    for (const auto& makeUnreadable : waysToMakeItUnreadable)
    {
        const ObeyedPermissions obeyed;
        instance->manager.rescan();
        instance->waitForWorker();
        const auto hash = instance->find ("Mine")->getHash();

        // The mark should still be there from the round before, and a further call would take it
        // off.
        if (! instance->manager.isFavourite (instance->find ("Mine")))
            instance->manager.setFavourite (hash, false);

        makeUnreadable (true);
        instance->manager.rescan();
        instance->waitForWorker();
        EXPECT_FALSE (instance->all().contains ("Mine"));
        makeUnreadable (false);

        instance->manager.rescan();
        instance->waitForWorker();
        EXPECT_TRUE (instance->manager.isFavourite (instance->find ("Mine")));
        EXPECT_TRUE (read (".favorites").contains (hash));
    }
}
#endif

#if JUCE_LINUX
// If the old marks cannot be read, writing would lose them. The file's own permissions do not
// prevent that, since on Linux replacing a file takes only the right to write to its folder, so
// the instance has to hold back.
TEST_F (PresetSaving, AFavouritesFileThatCannotBeReadIsNeverWrittenOver)
{
    const auto file = root.getChildFile (".favorites");
    const auto tooLarge = juce::String::repeatedString ("0123456789abcdef\r\n", 1'000'000);

    const std::pair<juce::String, std::filesystem::perms> cases[] {
        { tooLarge, std::filesystem::perms::owner_read },
        { "0123456789abcdef\r\n", std::filesystem::perms::none },
    };

    for (const auto& [text, permissions] : cases)
    {
        const ObeyedPermissions obeyed;
        write (".favorites", text);
        std::filesystem::permissions (toSystemPath (file), permissions);

        const auto next = start();
        next->manager.setFavourite (next->find ("Old")->getHash(), false);
        next->manager.saveFavourites();
        next->manager.rescan();
        next->waitForWorker();

        std::filesystem::permissions (toSystemPath (file), std::filesystem::perms::owner_all);
        EXPECT_EQ (read (".favorites"), text);
    }
}
#endif

TEST_F (PresetSaving, FavouritesFollowTheSoundAndOnlyAScanPrunesThem)
{
    const auto hash = instance->find ("Old")->getHash();
    // The length is given because a plain literal would end at the first zero character: 6 for the
    // first line, 3 odd bytes, 2 for the line end and 2 zeros make 13. The hash follows without a
    // line break and must still be recognised.
    const auto damaged = std::string ("gone\r\n\xff\xfe\xe9\r\n\0\0", 13) + hash.toStdString();
    root.getChildFile (".favorites").replaceWithData (damaged.data(), damaged.size());

    const auto next = start();
    next->manager.saveFavourites();
    EXPECT_TRUE (read (".favorites").contains ("gone"));

    // The path changes but the hash does not, so the scan keeps the mark for Moved and drops the
    // lines that match nothing.
    old.moveFileTo (root.getChildFile ("Moved.vtn"));
    next->manager.rescan();
    next->waitForWorker();
    EXPECT_TRUE (next->manager.isFavourite (next->find ("Moved")));
    EXPECT_EQ (read (".favorites"), hash + "\r\n");
}
} // namespace
