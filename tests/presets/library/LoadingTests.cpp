/*
 * Drives a preset manager through loads, list navigation, sound slots, rescans and host restores,
 * over a small library on disk. A test changes the owner's parameters or calls the manager, then
 * checks the sound, the flags and the text of the notifications. These reach the listeners through
 * the message loop, so a test has to pump it before expecting them. Reading them with heard() also
 * empties the record, so a comparison covers what came since the last read.
 */
#include "tests/presets/library/LibraryFixture.h"

#include <thread>

namespace
{
class PresetLoading : public LibraryFixture
{
protected:
    /** Waits until the listeners have heard of a change that this makes. */
    void changeSound (float level) const
    {
        *owner.level = level;
        // A leftover "modified" would end the wait at once, so callers empty the record with
        // heard() first. A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE (pumpUntil ([this] { return instance->hasHeard ("modified"); }));
    }

    // Members are initialised in the order of declaration: the three files have to exist before
    // start(), and the references below need the instance.
    juce::File a = add ("Kit/A.vtn", { .author = "Amy", .category = "Drums" });
    juce::File b = add ("Kit/B.vtn", { .category = "Bass" });
    juce::File c = add ("User/C.vtn", { .category = "Drums" });
    std::unique_ptr<Instance> instance = start();
    VerdantinePresetManager& manager = instance->manager;
    FakePresetOwner& owner = instance->owner;
};

TEST_F (PresetLoading, ALoadAppliesTheSoundAndClearsTheFlags)
{
    *owner.scale = 2.0f;
    manager.markRandomised();
    EXPECT_FALSE (manager.isRandomised());

    instance->load ("B");
    manager.markRandomised();
    EXPECT_TRUE (manager.isRandomised());
    instance->heard();

    instance->load ("A");
    EXPECT_EQ (instance->heard(), "current modified slots");
    EXPECT_NEAR (*owner.level, levelIn (a), tolerance);
    EXPECT_FLOAT_EQ (*owner.scale, 2.0f);
    EXPECT_FALSE (manager.isPresetModified() || manager.isRandomised() || manager.areSlotsEqual());

    // What the load itself set is no change of the user's, before or after the listeners heard
    // of the load.
    changeSound (3.0f);
    EXPECT_EQ (instance->heard(), "modified slots");

    manager.loadPreset (instance->find ("B"), false, true);
    EXPECT_EQ (owner.getInstanceProperties().getValue ("last_loaded_preset_author"), "Amy");
}

TEST_F (PresetLoading, OnlyTheFirstChangeOfTheSoundIsReportedAndOnTheMessageThread)
{
    *owner.scale = 2.0f;
    EXPECT_FALSE (manager.isPresetModified());

    // The flags change as soon as the parameter is written, even off the message thread. The test
    // itself sits in join() meanwhile and pumps nothing, so the listeners have heard nothing yet.
    std::thread (
        [this]
        {
            for (const auto level : { 1.0f, 2.0f, 3.0f })
                *owner.level = level;
        })
        .join();
    EXPECT_TRUE (manager.isPresetModified() && ! manager.areSlotsEqual());
    EXPECT_EQ (instance->heard(), "");

    changeSound (4.0f);
    EXPECT_EQ (instance->heard(), "modified slots");

    // Copying makes the slots equal and is reported as "slots". The next change of the sound then
    // counts as a first one again, which adds "modified slots".
    manager.copySlot();
    changeSound (5.0f);
    EXPECT_EQ (instance->heard(), "slots modified slots");
}

TEST_F (PresetLoading, AScanKeepsUnsavedChangesButRefreshesAnUnchangedPreset)
{
    const auto rescan = [this]
    {
        manager.rescan();
        instance->waitForWorker();
        EXPECT_EQ (manager.getCurrentPreset(), instance->find ("A"));
    };

    instance->load ("A");
    // A's file is replaced on disk. As the sound has no unsaved change, the rescan has to bring in
    // the level of the new file.
    add ("Kit/A.vtn");
    rescan();
    EXPECT_NEAR (*owner.level, levelIn (a), tolerance);
    EXPECT_FALSE (manager.isPresetModified());

    *owner.level = 64.0f;
    rescan();
    EXPECT_FLOAT_EQ (*owner.level, 64.0f);
    EXPECT_TRUE (manager.isPresetModified());
}

TEST_F (PresetLoading, PreviousAndNextWalkTheList)
{
    const auto& tree = manager.getPresetTree();
    const PresetList empty;

    manager.loadPreviousPreset (tree.userPresets, false);
    EXPECT_EQ (instance->current(), "A");
    EXPECT_EQ (manager.getNavigationList(), &tree.allPresets);

    // Start, list, wrap, then the presets expected from a previous and from a next step. Without
    // wrapping an end stays put: previous from A gives A. When the list lacks the current preset,
    // both steps land on the same one: A with the user list gives C both ways, and C with the
    // empty list gives A.
    const std::tuple<const char*, const PresetList*, bool, const char*, const char*> cases[] {
        { "B", &tree.allPresets, false, "A", "C" },
        { "A", &tree.allPresets, false, "A", "B" },
        { "C", &tree.allPresets, false, "B", "C" },
        { "A", &tree.allPresets, true, "C", "B" },
        { "C", &tree.allPresets, true, "B", "A" },
        { "A", &tree.userPresets, false, "C", "C" },
        { "C", &empty, true, "A", "A" },
    };

    for (const auto& [from, list, wrap, previous, next] : cases)
    {
        instance->load (from);
        manager.loadPreviousPreset (*list, wrap);
        EXPECT_EQ (instance->current(), previous) << from;

        instance->load (from);
        manager.loadNextPreset (*list, wrap);
        EXPECT_EQ (instance->current(), next) << from;
    }
}

TEST_F (PresetLoading, TheNavigationListFollowsItsGroupThroughRebuilds)
{
    manager.setNavigationList (&manager.getPresetTree().byCategory[1].presets);
    manager.setFavourite (instance->find ("C")->getHash(), false);
    EXPECT_EQ (namesOf (*manager.getNavigationList()), "C A");

    // Categories sort as Bass, Drums, so Drums was at index 1. Without B the Bass group goes and
    // Drums moves to 0, so the list has to be followed by its group and not by its position.
    manager.setLibrary ({ instance->find ("A"), instance->find ("C") });
    EXPECT_EQ (namesOf (*manager.getNavigationList()), "C A");

    manager.setLibrary ({});
    EXPECT_EQ (manager.getNavigationList(), nullptr);
}

TEST_F (PresetLoading, TheSlotsHoldTwoSounds)
{
    manager.selectSlot (0);
    EXPECT_EQ (instance->heard(), "");

    *owner.level = 8.0f;
    manager.copySlot();
    manager.selectSlot (1);
    EXPECT_TRUE (manager.areSlotsEqual() && owner.restores.empty());

    *owner.level = 16.0f;
    *owner.scale = 2.0f;
    // Slot 1 keeps 16 while slot 0 brings back 8. The scale is in neither slot and stays at 2.
    manager.selectSlot (0);
    EXPECT_FLOAT_EQ (*owner.level, 8.0f);
    EXPECT_FLOAT_EQ (*owner.scale, 2.0f);

    instance->load ("A");
    manager.selectSlot (1);
    EXPECT_EQ (manager.getCurrentSlot(), 1);
    EXPECT_FLOAT_EQ (*owner.level, 16.0f);
    manager.selectSlot (0);
    EXPECT_NEAR (*owner.level, levelIn (a), tolerance);
}

TEST_F (PresetLoading, AfterAHostRestoreOnlyTheNameIsLeft)
{
    EXPECT_EQ (manager.getCurrentPresetName(), "no preset selected");
    instance->load ("A");
    *owner.level = 8.0f;

    // None of these three calls drops the current preset by itself: A stays until the pending
    // messages run. After that the preset is gone, but the level of 8 is left alone.
    manager.requestRefreshPreset();
    manager.setCurrentPresetName ("Stored");
    manager.requestResetSlots();
    EXPECT_EQ (instance->current(), "A");

    pumpPendingMessages();
    EXPECT_EQ (instance->current(), "none");
    EXPECT_EQ (manager.getCurrentPresetName(), "Stored");
    EXPECT_FLOAT_EQ (*owner.level, 8.0f);
    EXPECT_TRUE (manager.areSlotsEqual() && ! manager.isPresetModified());
}

// A host may restore on its own thread faster than the message thread takes each restore in.
TEST_F (PresetLoading, RestoresThatPileUpCostTheMessageThreadOneRefresh)
{
    const auto restoreThenCatchUp = [this] (int restores)
    {
        instance->load ("A");
        instance->heard();

        for (int count = 0; count < restores; ++count)
        {
            manager.requestRefreshPreset();
            manager.requestResetSlots();
        }

        pumpPendingMessages();
        return instance->heard();
    };

    const auto afterOne = restoreThenCatchUp (1);
    EXPECT_EQ (restoreThenCatchUp (50), afterOne);
    EXPECT_EQ (instance->current(), "none");
}
} // namespace
