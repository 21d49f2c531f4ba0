/*
 * Checks the processor as a host and an editor see it: accepted layouts, broadcast messages, undo
 * history, default preset, settings file and user guide. The parameter tree records changes in the
 * undo manager from a timer on the message thread, so a test must pump messages after setting a
 * parameter before it can expect anything to undo. The processor's own canUndo and undo add rules
 * to those of the raw undo manager, and several tests compare the two. A restore starts a new
 * history, and one undo goes back to that point.
 */
#include "presets/library/VerdantinePresetManager.h"
#include "tests/helpers/MessageLoop.h"
#include "tests/processor/ProcessorFixture.h"

#include <cmath>
#include <thread>

namespace
{
using Processor = PellucidorFixture;

TEST_F (Processor, AcceptsExactlyThreeLayouts)
{
    using Set = juce::AudioChannelSet;
    // LCR and two discrete channels are there to be refused: the latter has the right count for
    // stereo but is not the stereo set.
    const std::array sets { Set::disabled(), Set::mono(), Set::stereo(), Set::createLCR(),
                            Set::discreteChannels (2) };
    std::vector<juce::String> accepted;

    for (const auto& input : sets)
        for (const auto& output : sets)
            for (const auto& key : sets)
                if (processor.isBusesLayoutSupported ({ { input, key }, { output } }))
                    accepted.push_back (input.getDescription() + " " + output.getDescription() + " "
                                        + key.getDescription());

    // The main input is the outermost loop and the sidechain the innermost, which fixes this order
    // among the 125 combinations tried.
    EXPECT_THAT (accepted, testing::ElementsAre ("Mono Mono Mono", "Stereo Stereo Mono",
                                                 "Stereo Stereo Stereo"));
    // A layout without a sidechain bus differs from one whose sidechain is disabled, and it is
    // refused as well.
    EXPECT_FALSE (processor.isBusesLayoutSupported ({ { Set::stereo() }, { Set::stereo() } }));
    EXPECT_FALSE (processor.isBusesLayoutSupported ({}));
}

TEST_F (Processor, BroadcastsChangesOfSchemeAndScaleAndOfNothingElse)
{
    ProcessorSpy spy (processor);

    // These changes come first, so a message wrongly sent for one of them would show up in the
    // list compared at the end.
    for (auto* each : processor.getParameters())
        if (each != &parameter ("colorscheme") && each != &parameter ("uiscale"))
            each->setValueNotifyingHost (0.3f);

    // The change is made off the message thread, and its message must still arrive once messages
    // are pumped. Waiting for it before the next change fixes the order of the two.
    std::jthread ([&] { set ("uiscale", 2.0f); }).join();
    ASSERT_TRUE (pumpUntil ([&] { return ! spy.messages.empty(); }));
    set ("colorscheme", 2.0f);
    ASSERT_TRUE (pumpUntil ([&] { return spy.messages.size() > 1; }));
    pumpPendingMessages();

    EXPECT_THAT (spy.messages, testing::ElementsAre ("ui_scale_changed", "color_scheme_changed"));
}

TEST_F (Processor, OneUndoRevertsEverythingSinceTheLastRestore)
{
    // Waits until the tree's timer has recorded the given number of changes. Both belong to the
    // current transaction, which is why a single undo takes back mix and delta together.
    const auto awaitRecording = [&] (int numActions)
    {
        return pumpUntil (
            [&] {
                return processor.getUndoManager().getNumActionsInCurrentTransaction() >= numActions;
            });
    };

    EXPECT_FALSE (processor.canUndo());
    set ("mix", 30.0f);
    ASSERT_TRUE (awaitRecording (1));
    set ("delta", 1.0f);
    ASSERT_TRUE (awaitRecording (2));

    EXPECT_TRUE (processor.undo());
    EXPECT_EQ (get ("mix"), 100.0f);
    EXPECT_EQ (get ("delta"), 0.0f);
    EXPECT_FALSE (processor.canUndo());

    EXPECT_TRUE (processor.redo());
    EXPECT_NEAR (get ("mix"), 30.0f, tolerance);
    EXPECT_EQ (get ("delta"), 1.0f);

    restore (save());
    // On the message thread a restore empties the raw history at once, with no pumping needed.
    EXPECT_FALSE (processor.getUndoManager().canUndo());
}

TEST_F (Processor, UndoGoesBackNoFurtherThanTheStateLastRestored)
{
    set ("mix", 30.0f);
    set ("delta", 1.0f);
    const auto loaded = save();
    set ("mix", 60.0f);
    set ("delta", 0.0f);
    ASSERT_TRUE (pumpUntil ([&] { return processor.canUndo(); }));

    // The changes to 60 and 0 were recorded before this restore, so the undo below must stop at
    // the loaded 30 and 1 and not go back past them.
    restore (loaded);
    set ("mix", 50.0f);
    set ("attacklevel", -6.0f);
    ASSERT_TRUE (pumpUntil ([&] { return processor.canUndo(); }));
    pumpPendingMessages();

    EXPECT_TRUE (processor.undo());
    EXPECT_NEAR (get ("mix"), 30.0f, tolerance);
    EXPECT_EQ (get ("delta"), 1.0f);
    EXPECT_EQ (get ("attacklevel"), 0.0f);
    EXPECT_FALSE (processor.canUndo());

    // An older state sets the sidechain last of all.
    restore (R"({ "processor_state": { "scselect": 0.5, "sidechain": 0 } })");
    set ("mix", 40.0f);
    ASSERT_TRUE (pumpUntil ([&] { return processor.canUndo(); }));
    pumpPendingMessages();

    EXPECT_TRUE (processor.undo());
    // The state says 0 for the sidechain, yet the restore ends with it at 1. Undo must return to
    // that final value and not to one passed through on the way. The state does not mention mix,
    // which therefore goes back to 100.
    EXPECT_EQ (get ("sidechain"), 1.0f);
    EXPECT_EQ (get ("mix"), 100.0f);
}

/** Counts what the undo manager announces. */
struct HistoryWatch final : private juce::ChangeListener
{
    explicit HistoryWatch (juce::UndoManager& toWatch) : watched (toWatch)
    {
        watched.addChangeListener (this);
    }

    ~HistoryWatch() override { watched.removeChangeListener (this); }

    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++changes; }

    juce::UndoManager& watched;
    int changes = 0;
};

// A host may keep every value as the plug-in last told it, and send them all back once it has
// restored the state, each a float step or two from the value restored.
TEST_F (Processor, AHostsEchoOfTheRestoredValuesIsNothingToUndo)
{
    set ("mix", 30.0f);
    set ("attacklevel", -6.0f);
    restore (save());
    pumpPendingMessages();

    // Created only after the pending messages are delivered, so that it counts announcements
    // caused by the echo and not by the restore.
    const HistoryWatch history (processor.getUndoManager());
    int echoed = 0;

    for (auto* each : processor.getParameters())
    {
        const auto restored = each->getValue();
        auto value = restored;

        // A parameter of whole numbers swallows any such step.
        for (auto step = 0; step < 2 && each->getValue() == restored; ++step)
        {
            // Steps towards the far end of the range, so a value at 0 moves up, one at 1 moves
            // down, and neither leaves the range.
            value = std::nextafter (value, restored < 0.5f ? 1.0f : 0.0f);
            each->setValueNotifyingHost (value);
        }

        echoed += each->getValue() != restored ? 1 : 0;
    }

    // Guards against an empty test: enough parameters must really hold a value other than the
    // restored one.
    ASSERT_GT (echoed, 20);
    // The raw undo manager announces something once the tree has written the echoed values.
    // Checking canUndo earlier would pass merely because nothing had been recorded yet.
    ASSERT_TRUE (pumpUntil ([&] { return history.changes > 0; })) << "the tree wrote no value";
    EXPECT_FALSE (processor.canUndo());
    EXPECT_TRUE (pumpUntil ([&] { return ! processor.getUndoManager().canUndo(); }));

    // A real change after the echo must still be recorded, and its undo leads to the restored 30.
    set ("mix", 50.0f);
    ASSERT_TRUE (pumpUntil ([&] { return processor.canUndo(); }));
    EXPECT_TRUE (processor.undo());
    EXPECT_NEAR (get ("mix"), 30.0f, tolerance);
}

TEST_F (Processor, AfterARedoAChangeBackToTheRestoredValueCanBeUndone)
{
    restore (save());
    const auto restored = parameter ("mix").getValue();

    set ("mix", 30.0f);
    ASSERT_TRUE (pumpUntil ([&] { return processor.canUndo(); }));
    ASSERT_TRUE (processor.undo());
    ASSERT_TRUE (processor.redo());

    parameter ("mix").setValueNotifyingHost (restored);
    // canUndo is already true after the redo, so it cannot show that the new change was recorded.
    // The current transaction is empty after a redo, and its first action does show it.
    ASSERT_TRUE (pumpUntil (
        [&] { return processor.getUndoManager().getNumActionsInCurrentTransaction() > 0; }));
    pumpPendingMessages();

    EXPECT_TRUE (processor.undo());
    EXPECT_NEAR (get ("mix"), 30.0f, tolerance);
}

TEST_F (Processor, ARestoreOnAnotherThreadLeavesTheClearingOfTheHistoryToTheMessageThread)
{
    set ("delta", 1.0f);
    ASSERT_TRUE (pumpUntil ([&] { return processor.canUndo(); }));

    std::jthread ([&] { restore (save()); }).join();

    // The old actions are still in the raw history, because no message has been pumped since the
    // restore. The processor must refuse to use them all the same, or undo would take delta back
    // from 1 to 0.
    EXPECT_TRUE (processor.getUndoManager().canUndo());
    EXPECT_FALSE (processor.canUndo());
    EXPECT_FALSE (processor.undo());
    EXPECT_EQ (get ("delta"), 1.0f);

    // The history must come to life again, and without what preceded the restore.
    ASSERT_TRUE (pumpUntil ([&] { return ! processor.getUndoManager().canUndo(); }));
    set ("mix", 30.0f);
    // undo returns false until the timer has recorded the change, so it is tried again while
    // messages are pumped. Success means that mix is back at 100.
    ASSERT_TRUE (pumpUntil ([&] { return processor.undo() && get ("mix") > 99.0f; }));
    EXPECT_EQ (get ("delta"), 1.0f);
}

TEST_F (Processor, ANewInstanceStartsFromTheDefaultPresetWithItsSettings)
{
    set ("roomlevel", -6.0f);
    set ("uiscale", 1.5f);
    set ("useOGL", 1.0f);
    // Unlike a preset saved from the library, the default preset also brings the interface
    // settings to a new instance.
    ASSERT_TRUE (
        processor.getPresetManager().saveDefaultPreset (processor.getProcessorState(), {}));

    PellucidorProcessor next (folder.getEnvironment());

    EXPECT_NEAR (findParameterById (next.getParameters(), "roomlevel")->get(), -6.0f, tolerance);
    EXPECT_NEAR (next.getSettings().uiScale->get(), 1.5f, tolerance);
    EXPECT_TRUE (next.shouldUseOpenGL());
    // The stored preset sets the starting value only; the default that a host would reset to stays
    // 0.
    EXPECT_EQ (next.getSettings().useOpenGL->getDefaultValue(), 0.0f);
}

TEST_F (Processor, TheSettingsFileOutlivesAnInstanceAndItsPropertiesDoNot)
{
    const auto environment = folder.getEnvironment();

    {
        PellucidorProcessor earlier (environment);
        earlier.getSettingsFile().setValue ("key", "kept");
        earlier.getInstanceProperties().setValue ("key", "lost");
    }

    PellucidorProcessor later (environment);

    EXPECT_EQ (later.getSettingsFile().getFile(), environment.documentsFolder.getChildFile (
                                                      "Verdantine Audio/Pellucidor/.properties"));
    EXPECT_EQ (later.getSettingsFile().getValue ("key"), "kept");
    EXPECT_FALSE (later.getInstanceProperties().containsKey ("key"));
}

TEST_F (Processor, FindsItsOwnUserGuideOrElseAnother)
{
    const auto productFolder = folder.getEnvironment().getProductFolder();
    const auto own = productFolder.getChildFile ("Pellucidor User Guide.pdf");
    const auto other = productFolder.getChildFile ("Older User Guide.pdf");

    // A directory whose name fits the pattern must not be taken for a guide. With no guide
    // present, the answer is still the path where the product's own would be.
    ASSERT_TRUE (productFolder.getChildFile ("Folder User Guide.pdf").createDirectory());
    EXPECT_EQ (processor.getUserGuideFile(), own);

    ASSERT_TRUE (other.create());
    EXPECT_EQ (processor.getUserGuideFile(), other);

    ASSERT_TRUE (own.create());
    EXPECT_EQ (processor.getUserGuideFile(), own);
}
} // namespace
