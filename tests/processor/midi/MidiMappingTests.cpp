/*
 * Sends MIDI controllers through the mapping manager of a processor and checks which parameters
 * move, what gets learned and how the table is stored. `send` does what an audio block would do,
 * and the tests call the timer callbacks themselves where they do not want to wait for the message
 * loop. The last test runs the audio side on a thread of its own while the table changes under it.
 */
#include "processor/midi/MidiMappingManager.h"
#include "processor/midi/MidiTooltip.h"
#include "tests/helpers/MessageLoop.h"
#include "tests/processor/OtherProduct.h"
#include "tests/processor/ProcessorFixture.h"
#include "tests/processor/RealtimeWatch.h"

#include <thread>

namespace
{
class MidiMapping : public ProcessorFixture<OtherProduct>
{
protected:
    using Moves = std::vector<std::pair<int, int>>;

    void send (const Moves& moves)
    {
        juce::MidiBuffer midi;

        // The channel varies with the value, from 1 for a value of 0 to 16 for 127, so the mapping
        // must not depend on it. All events share position 0 and keep their order.
        for (const auto& [number, value] : moves)
            midi.addEvent (juce::MidiMessage::controllerEvent (1 + value % 16, number, value), 0);

        manager.processMidi (midi);
    }

    // Plays through one learning session. The target has to be set before the moves arrive, and
    // the first callback runs while it is still set. Clearing the target ends the session, which
    // the second callback completes.
    void learn (const juce::String& identifier, const Moves& moves)
    {
        manager.getLearn().setTarget (&parameter (identifier));
        send (moves);
        manager.getLearn().timerCallback();
        manager.getLearn().setTarget (nullptr);
        manager.getLearn().timerCallback();
    }

    [[nodiscard]] juce::String getSuffix (const juce::String& identifier)
    {
        const auto& mapped = parameter (identifier);
        return formatMidiTooltipSuffix (mapped.getControllerNumber(), mapped.isHeld());
    }

    MidiMappingManager& manager = *processor.getMidiMappingManager();
};

TEST_F (MidiMapping, AControllerMovesItsParametersQuietlyUnlessItIsHeld)
{
    ProcessorSpy spy (processor);
    manager.replaceMappings ({ { 74, "a" }, { 74, "gone" }, { 74, "b" }, { 1, "steady" } });

    // The value 127 takes `a` to the top of its range. The spy must hear nothing, as the host is
    // not told about moves that come from MIDI.
    send ({ { 74, 127 } });
    ASSERT_TRUE (pumpUntil ([&] { return get ("b") > 50.0f; }));
    EXPECT_EQ (get ("a"), 100.0f);
    EXPECT_EQ (spy.heardOf (parameter ("a")), "");

    manager.setHeldCc (74);
    // Controller 74 is held and 1 is not. `steady` reaching 0 proves that the messages were
    // handled, so `a` stayed at 100 because of the hold and not for want of time.
    send ({ { 74, 0 }, { 1, 0 } });
    manager.getControl().timerCallback();
    EXPECT_EQ (get ("a"), 100.0f);
    EXPECT_EQ (get ("steady"), 0.0f);
    EXPECT_EQ (getSuffix ("a"), " [CC# 74]*");

    // Replaces the whole table, so `a` loses its suffix. `b` has no asterisk, because the
    // controller on hold is 74 and not 2.
    manager.replaceMappings ({ { 2, "b" } });
    EXPECT_EQ (getSuffix ("a"), "");
    EXPECT_EQ (getSuffix ("b"), " [CC# 2]");
}

TEST_F (MidiMapping, LearningPicksTheWidestOfTheFirstFiveControllers)
{
    // The widest span wins. In the first case controller 1 spans 127 and 7 only 80. In the second
    // both span 10, and 8 is chosen. In the third, 6 spans 127 but is the sixth one heard, so 2
    // wins with a span of 1. A single message is enough, as the last case shows.
    const std::vector<std::pair<Moves, int>> cases {
        { { { 1, 0 }, { 7, 10 }, { 7, 90 }, { 1, 127 } }, 1 },
        { { { 9, 0 }, { 8, 20 }, { 8, 10 }, { 9, 10 } }, 8 },
        { { { 1, 0 }, { 2, 0 }, { 2, 1 }, { 3, 0 }, { 4, 0 }, { 5, 0 }, { 6, 0 }, { 6, 127 } }, 2 },
        { { { 2, 64 } }, 2 },
    };

    for (const auto& [moves, expected] : cases)
    {
        learn ("a", moves);
        // Each session replaces the controller learned before, so one entry remains.
        EXPECT_EQ (manager.getMappings(), (MidiMappings { { expected, "a" } }));
        EXPECT_EQ (parameter ("a").getControllerNumber(), expected);
    }

    // A session in which no controller moves takes the mapping away.
    learn ("a", {});
    EXPECT_TRUE (manager.getMappings().empty());
    EXPECT_EQ (getSuffix ("a"), "");
}

TEST_F (MidiMapping, AControllerThatIsFullOrWasJustHeldIsRefused)
{
    // Sixteen parameters fill a controller, and the seventeenth is refused.
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE (manager.assignCc (5, juce::String (i)));

    EXPECT_FALSE (manager.assignCc (5, "a"));

    manager.setHeldCc (6);
    // Letting go of controller 6 does not make it available at once, while 7, which was never
    // held, is accepted. Assigning the same pair again is refused.
    manager.setHeldCc (-1);
    EXPECT_FALSE (manager.assignCc (6, "a"));
    EXPECT_TRUE (manager.assignCc (7, "a"));
    EXPECT_FALSE (manager.assignCc (7, "a"));
}

TEST_F (MidiMapping, TheTableTravelsInTheState)
{
    // Holds entries that must be dropped, a value that is not a list and a key that is not a
    // number, and a number in a list, which is kept as text.
    restore (R"({ "processor_state": {},
                  "midi_mappings": { "74": ["b", "a"], "9": ["steady"], "3": "a", "0": [5], "x": ["a"] } })");

    // Neither of these two calls may change the table that was restored.
    processor.setMidiMappings (parseJson (R"({ "1": ["a"] })"), true);
    processor.setMidiMappings (parseJson ("[]"), false);

    // Controllers are saved in numerical order, while the parameters of each keep the order they
    // had.
    EXPECT_EQ (juce::JSON::toString (saveParsed()["midi_mappings"], true),
               R"({"0": ["5"], "9": ["steady"], "74": ["b", "a"]})");
}

TEST_F (MidiMapping, TheAudioThreadNeitherAllocatesNorLocksWhileTheTableChanges)
{
    // Too long for the storage inside a `juce::MidiMessage`, so copying the event into one would
    // allocate and be counted.
    const std::array<juce::uint8, 64> longMessage {};
    juce::MidiBuffer midi (
        juce::MidiMessage::createSysExMessage (longMessage.data(), longMessage.size()));

    // More than the queue holds.
    for (int i = 0; i < 600; ++i)
        midi.addEvent (juce::MidiMessage::controllerEvent (1, i % 3, i % 128), i);

    // With a target set, the audio thread also goes through the learning side of `processMidi`.
    manager.getLearn().setTarget (&parameter ("b"));
    std::atomic<bool> finished { false };

    // Declared after what it uses, so it is joined before `finished` and `midi` are destroyed. The
    // counts are kept per thread, so the allocations of the loop below do not disturb them.
    const std::jthread audioThread (
        [&]
        {
            const auto violations = watchRealtime (
                [&]
                {
                    for (int block = 0; block < 300; ++block)
                        manager.processMidi (midi);
                });

            EXPECT_EQ (violations.heapCalls, 0);
            EXPECT_EQ (violations.locks, 0);
            finished = true;
        });

    while (! finished)
    {
        manager.replaceMappings ({ { 0, "a" }, { 1, "steady" } });
        manager.getLearn().timerCallback();
        manager.getControl().timerCallback();
    }
}
} // namespace
