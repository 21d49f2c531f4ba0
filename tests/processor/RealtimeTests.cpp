/*
 * Runs the audio callbacks under a watch that counts heap calls and locks, then under load from
 * several threads. The first test shows that the watch notices violations, without which counts of
 * zero elsewhere would mean nothing. Preparation stays outside the watched section, since only
 * processing has to keep the rule. The last test drops the counting and checks instead that output
 * stays finite while state, parameters, presets and undo history change around it.
 */
#include "presets/library/VerdantinePresetManager.h"
#include "tests/helpers/MessageLoop.h"
#include "tests/processor/ProcessorFixture.h"
#include "tests/processor/RealtimeWatch.h"

#include <thread>

namespace
{
class Realtime : public PellucidorFixture
{
protected:
    void play (int numSamples, bool bypassed = false)
    {
        // The block refers to the memory of audio and copies nothing, so processing overwrites the
        // test sound in place. It takes as many channels as the layout has inputs, main and
        // sidechain together, and numSamples must not exceed the 5000 that audio holds.
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(),
                                        processor.getTotalNumInputChannels(), numSamples);

        if (bypassed)
            processor.processBlockBypassed (block, midi);
        else
            processor.processBlock (block, midi);
    }

    /** As the format wrappers do it. */
    static void automate (juce::AudioProcessorParameter& target, float normalised)
    {
        target.setValue (normalised);
        target.sendValueChangedMessageToListeners (normalised);
    }

    juce::AudioBuffer<float> audio = makeBursts (4, 5000);
    juce::MidiBuffer midi { juce::MidiMessage::controllerEvent (1, 7, 100) };
};

TEST_F (Realtime, TheWatchSeesWhatItIsMeantTo)
{
    EXPECT_GT (watchRealtime ([] { juce::ignoreUnused (juce::String (12345)); }).heapCalls, 0);

#if JUCE_LINUX
    EXPECT_GT (watchRealtime ([&] { audio.setSize (4, 10000); }).heapCalls, 0);
    // The temporary lock is taken and released within this one statement, so exactly one must be
    // counted.
    EXPECT_EQ (watchRealtime ([&] { juce::ScopedLock { processor.getStateLock() }; }).locks, 1);
#endif
}

TEST_F (Realtime, ProcessingAndBypassNeitherAllocateNorLock)
{
    set ("SDactive", 1.0f);
    set ("sidechain", 1.0f);

    for (const auto layout : acceptedLayouts)
    {
        for (const auto offline : { false, true })
        {
            // Set before prepare, so that the processor is prepared in the mode in which it will
            // run.
            processor.setNonRealtime (offline);
            prepare (48000.0, layout.main, layout.sidechain);

            const auto violations = watchRealtime (
                [&]
                {
                    // The host announced 512 samples, so these are the announced size, an empty
                    // block, a single sample, a block almost ten times too long and an odd length.
                    // A larger block must not make the processor grow its buffers here.
                    for (const auto numSamples : { 512, 0, 1, 5000, 127 })
                        for (const auto bypassed : { false, true })
                            play (numSamples, bypassed);
                });

            SCOPED_TRACE (testing::Message() << layout.main << " + " << layout.sidechain);
            EXPECT_EQ (violations.heapCalls, 0);
            EXPECT_EQ (violations.locks, 0);
        }
    }
}

TEST_F (Realtime, AutomationOfAnyParameterAddsNoAllocationAndNoLockOfOurs)
{
    // With a listener present, a message sent from the audio thread would show as an allocation.
    struct Editor final : juce::ActionListener
    {
        void actionListenerCallback (const juce::String&) override {}
    } editor;

    // The framework guards a parameter's listeners, and those of its entry in the tree.
    constexpr int locksOfTheFramework = 2;

    processor.addActionListener (&editor);
    prepare (44100.0, 2, 1);

    for (auto* each : processor.getParameters())
    {
        // Both ends of the range and a point between them, so that even a switch changes at least
        // once.
        for (const auto value : { 0.0f, 1.0f, 0.6f })
        {
            const auto violations = watchRealtime (
                [&]
                {
                    automate (*each, value);
                    play (1100);
                });

            SCOPED_TRACE (each->getName (100));
            EXPECT_EQ (violations.heapCalls, 0);
            EXPECT_LE (violations.locks, locksOfTheFramework);
        }
    }

    // The editor is local to this test and the processor outlives it, so it must be unregistered
    // before it goes.
    processor.removeActionListener (&editor);
}

TEST_F (Realtime, AudioStaysSoundWhileOtherThreadsAutomateSaveRestoreAndUndo)
{
    // Enough for the parameter tree's timer to write to the undo history several times over.
    constexpr int rounds = 300;

    auto& presets = processor.getPresetManager();
    ASSERT_TRUE (pumpUntil ([&] { return ! presets.isStartupThreadRunning(); }));
    set ("attacklevel", 9.0f);
    ASSERT_TRUE (presets.savePreset (presets.getPresetRoot().getChildFile ("A.vtn"), {}, {}, {}, {},
                                     {}, {}, false));
    const auto preset = presets.getCurrentPreset();
    const auto chunk = save();
    prepare (48000.0);

    std::atomic<int> blocks { 0 }, edits { 0 }, saves { 0 }, restores { 0 };
    int undos = 0;

    // Starts a thread that repeats a step, counting completed rounds, until its jthread is
    // destroyed, which requests a stop and joins. The counters are held by reference, so they must
    // be declared before the threads in order to outlive them.
    const auto repeat = [] (std::atomic<int>& count, std::function<void()> step)
    {
        return std::jthread (
            [&count, step] (const std::stop_token& stop)
            {
                for (; ! stop.stop_requested(); ++count)
                {
                    step();
                    juce::Thread::sleep (1);
                }
            });
    };

    const auto automateAny = [&] (juce::Random& random)
    {
        // Each calling thread passes a generator of its own, since juce::Random is not made for
        // sharing between threads.
        const auto& all = processor.getParameters();
        automate (*all[random.nextInt (all.size())], random.nextFloat());
    };

    const auto audioThread =
        repeat (blocks,
                [&, random = juce::Random (1), source = audio]() mutable
                {
                    // Processing works in place, so the original noise is copied back before each
                    // block. Passing true avoids reallocating the buffer.
                    audio.makeCopyOf (source, true);
                    automateAny (random);
                    play (random.nextInt (2000), random.nextInt (8) == 0);

                    const auto* left = audio.getReadPointer (0);
                    // Blocks have at most 1999 samples, so this range covers whichever length was
                    // played. What lies beyond the block is untouched source noise, which is
                    // finite.
                    EXPECT_TRUE (std::all_of (
                        left, left + 2000, [] (float sample) { return std::isfinite (sample); }));
                });

    const auto automation =
        repeat (edits, [&, random = juce::Random (2)]() mutable { automateAny (random); });
    const auto saving =
        repeat (saves, [&] { EXPECT_TRUE (saveParsed()["processor_state"].isObject()); });
    const auto restoring = repeat (restores, [&] { restore (chunk); });

    // Undo and redo run on the thread that pumps, between the messages that let the tree's timer
    // write to the history. The test ends once all five counts reach 300, by which time the preset
    // has been loaded at least 30 times.
    EXPECT_TRUE (pumpUntil (
        [&]
        {
            processor.undo();
            processor.redo();

            if (++undos % 10 == 0)
                presets.loadPreset (preset, true, true);

            return std::min ({ blocks.load(), edits.load(), saves.load(), restores.load(), undos })
                   >= rounds;
        }));
}
} // namespace
