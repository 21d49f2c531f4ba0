/*
 * Runs a whole processor against a library of generated presets in a temporary folder, to pin down
 * what survives saving, restoring, rescanning and deletion. The manager scans on a worker thread,
 * so SetUp lets the first scan end before it writes presets, then waits for a second scan that
 * finds them. The tests act through the manager and through the processor's parameters and state.
 * Where a second processor is built on the same environment, the files on disk are what links the
 * two.
 */
#include "presets/library/VerdantinePresetManager.h"
#include "tests/helpers/MessageLoop.h"
#include "tests/helpers/PresetLibraryGenerator.h"
#include "tests/processor/ProcessorFixture.h"

#include <optional>
#include <thread>

namespace
{
class ProcessorWithPresets : public PellucidorFixture
{
protected:
    static void waitForWorker (const VerdantinePresetManager& presets)
    {
        ASSERT_TRUE (pumpUntil ([&] { return ! presets.isStartupThreadRunning(); }));
    }

    void SetUp() override
    {
        waitForWorker (manager);
        generatePresetLibrary (manager.getPresetRoot(), 30);
        manager.rescan();
        waitForWorker (manager);
    }

    /** Whether a block comes out that is not silent, with every sample a number. */
    static bool playsOneBlock (juce::AudioProcessor& player)
    {
        // Four channels match the stereo main and stereo sidechain that prepare sets by default.
        auto block = makeBursts (4, 512);
        juce::MidiBuffer midi;
        player.processBlock (block, midi);
        // A NaN or infinity anywhere in channel 0 carries into its RMS, and isnormal rejects both
        // as well as zero, so one test covers silence and broken numbers.
        return std::isnormal (block.getRMSLevel (0, 0, block.getNumSamples()));
    }

    VerdantinePresetManager& manager = processor.getPresetManager();
};

TEST_F (ProcessorWithPresets, ASavedSoundReachesANewInstanceWithItsMarkButNotItsSettings)
{
    set ("attacklevel", -7.3f);
    set ("uiscale", 2.0f);
    ASSERT_TRUE (manager
                     .savePreset (manager.getUserFolder().getChildFile ("Mine.vtn"), {}, {}, {}, {},
                                  {}, {}, true)
                     .wasOk());
    manager.rescan();
    waitForWorker (manager);

    // Nothing waits for this instance's worker, so the favourite has to be in its tree as soon as
    // construction ends.
    PellucidorProcessor next (folder.getEnvironment());
    const auto favourites = next.getPresetManager().getPresetTree().favouritePresets;
    ASSERT_EQ (favourites.size(), 1U);
    next.getPresetManager().loadPreset (favourites.front(), true, true);

    const auto state = next.getProcessorState();
    EXPECT_NEAR (state["attacklevel"], -7.3f, tolerance);
    // The saving instance had a scale of 2, but loading a preset must leave the new one at 1.
    EXPECT_NEAR (state["uiscale"], 1.0f, tolerance);
}

TEST_F (ProcessorWithPresets, TheHostsStateCarriesTheFilter)
{
    manager.selectBank (manager.getBanks().back());
    manager.setCategoryFilter ("Drums");
    const auto filter = manager.getFilter();
    const auto chunk = save();

    manager.clearFilter (true, true);
    restore (chunk);
    EXPECT_EQ (manager.getFilter(), filter);
}

TEST_F (ProcessorWithPresets, AScanThatEndsJustAfterARestoreLeavesTheHostsSound)
{
    set ("attacklevel", -50.0f);
    const auto chunk = save();
    // Gives the manager a current preset, which the restore then has to displace.
    manager.loadPreset (manager.getAllPresets().front(), true, true);

    restore (chunk);
    // Handing over the same presets again plays the part of a scan that finishes late. It must
    // neither reload the preset nor make it current again.
    manager.setLibrary (manager.getAllPresets());
    pumpPendingMessages();
    EXPECT_NEAR (get ("attacklevel"), -50.0f, tolerance);
    EXPECT_EQ (manager.getCurrentPreset(), nullptr);
}

// A host may keep every value as the plug-in last told it, and send them all back after it has
// restored the state, which brings the same sound back but not always the same last bit.
TEST_F (ProcessorWithPresets, AHostsEchoOfTheValuesItKeptLeavesARestoredSoundAsSaved)
{
    auto& mix = parameter ("mix");
    std::optional<float> kept;

    // Walks up from 0.9 one float at a time until a save and restore brings back a different last
    // bit. That value is what the host was told, while the parameter now holds its neighbour.
    for (auto value = 0.9f; value < 1.0f && ! kept.has_value();
         value = std::nextafter (value, 1.0f))
    {
        mix.setValueNotifyingHost (value);
        restore (save());
        pumpPendingMessages();

        if (mix.getValue() != value)
            kept = value;
    }

    ASSERT_TRUE (kept.has_value()) << "every value came back to the last bit";
    // The restore itself must count as unmodified, or the checks after the echo would prove
    // nothing.
    ASSERT_FALSE (manager.isPresetModified());
    ASSERT_TRUE (manager.areSlotsEqual());

    mix.setValueNotifyingHost (*kept);
    EXPECT_FALSE (manager.isPresetModified());
    EXPECT_TRUE (manager.areSlotsEqual());

    // A step far larger than rounding must still count as an edit, so the tolerance for echoes
    // cannot hide real changes.
    mix.setValueNotifyingHost (0.5f);
    EXPECT_TRUE (manager.isPresetModified());
    EXPECT_FALSE (manager.areSlotsEqual());
}

// Hosts and controls may send a value as it already is, before the library has heard of it at all.
TEST_F (ProcessorWithPresets, AValueSentAsItIsLeavesANewInstanceAsItWas)
{
    ASSERT_FALSE (manager.isPresetModified());
    ASSERT_TRUE (manager.areSlotsEqual());

    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (parameter->getValue());

    // Lets change notices that are still queued arrive before the state is checked.
    pumpPendingMessages();
    EXPECT_FALSE (manager.isPresetModified());
    EXPECT_TRUE (manager.areSlotsEqual());
}

TEST_F (ProcessorWithPresets, PresetsAreLoadedSavedAndScannedWhileTheHostPlaysAndRestores)
{
    prepare (48000.0);
    manager.setSearchPhrase ("e");
    const auto chunk = save();
    std::atomic<bool> done { false };
    std::atomic<int> blocks { 0 };

    std::thread audio (
        [&]
        {
            for (; ! done; ++blocks)
            {
                set ("mix", static_cast<float> (blocks % 100));
                EXPECT_TRUE (playsOneBlock (processor));
            }
        });

    std::thread host (
        [&]
        {
            for (auto round = 0; round < 20; ++round)
            {
                restore (chunk);
                EXPECT_FALSE (save().isEmpty());
            }
        });

    for (auto round = 0; round < 20; ++round)
    {
        // Taken before this round's work, so that the wait at the end of the round sees at least
        // one further block finish and playing keeps pace with the loading.
        const int blocksBefore = blocks;
        manager.loadNextPreset (manager.getPresetTree().allPresets, true);
        manager.selectSlot (round % 2);

        if (const auto preset = manager.getCurrentPreset())
            manager.setFavourite (preset->getHash(), true);

        if (round % 5 == 0)
        {
            manager.rescan();
            const auto file = manager.getUserFolder().getChildFile (juce::String (round));
            EXPECT_TRUE (manager.savePreset (file, {}, {}, {}, {}, {}, {}, false).wasOk());
        }

        EXPECT_TRUE (pumpUntil ([&] { return blocks > blocksBefore; }));
    }

    // The host thread ends by itself after 20 rounds, while the audio thread needs the flag.
    // Joining the host first keeps audio running during its last restores. The join does not pump
    // messages, so save and restore must be able to finish without the message loop.
    host.join();
    done = true;
    audio.join();
    waitForWorker (manager);
    // The 30 generated presets plus those saved in rounds 0, 5, 10 and 15 make 34. No rescan is
    // requested after the last save.
    EXPECT_EQ (manager.getAllPresets().size(), 34U);
}

TEST_F (ProcessorWithPresets, AnInstanceCanBeDeletedWhileItScans)
{
    generatePresetLibrary (manager.getPresetRoot(), 500);
    const auto cache = manager.getPresetRoot().getChildFile (".cache");
    cache.deleteFile();

    {
        PellucidorProcessor scanning (folder.getEnvironment());

        // Spins until the scan has found something, so that the destructor at the end of the block
        // meets a scan that has begun.
        while (scanning.getPresetManager().getScanStatus().presetsFound == 0)
            std::this_thread::yield();
    }

    // Messages left over from the deleted instance are delivered now and must do no harm. The
    // cache was deleted beforehand, so its absence shows that the interrupted scan wrote none.
    pumpPendingMessages();
    EXPECT_FALSE (cache.exists());
}

TEST_F (ProcessorWithPresets, ThePlugInPlaysWithoutADocumentsFolder)
{
    auto environment = folder.getEnvironment();
    // A plain file where the documents folder should be means that no folder can be created below
    // it.
    environment.documentsFolder = folder.write ("A file in the way", {});

    PellucidorProcessor homeless (environment);
    waitForWorker (homeless.getPresetManager());
    homeless.prepareToPlay (48000.0, 512);
    EXPECT_TRUE (playsOneBlock (homeless));
}
} // namespace
