/*
 * Feeds chunks to the processor as a host would and checks the parameters, the chunk written back,
 * and what host and editor hear. Tests restore fixtures or JSON written in place, then read values
 * with get or parse a fresh save. Notices to the editor arrive through the message loop, so a test
 * must pump it before it counts them or claims that none came. Later tests feed foreign,
 * oversized, mistyped and damaged chunks.
 */
#include "presets/library/VerdantinePresetManager.h"
#include "tests/helpers/MessageLoop.h"
#include "tests/helpers/SourceFile.h"
#include "tests/processor/ProcessorFixture.h"

#include <thread>

namespace
{
class State : public PellucidorFixture
{
protected:
    [[nodiscard]] static juce::String readFixture (const juce::String& name)
    {
        return getSourceFile ("tests/fixtures/states/" + name).loadFileAsString();
    }

    // Names come in the order they are stored, so comparing two of these lists checks order as
    // well as presence. The value must hold an object, because the pointer is used without a
    // check.
    [[nodiscard]] static juce::StringArray keysOf (const juce::var& object)
    {
        juce::StringArray names;

        for (const auto& member : object.getDynamicObject()->getProperties())
            names.add (member.name.toString());

        return names;
    }

    void expectValues (std::initializer_list<std::pair<const char*, float>> values)
    {
        for (const auto& [identifier, plain] : values)
            EXPECT_NEAR (get (identifier), plain, tolerance) << identifier;
    }

    void expectAllInRange()
    {
        // Both comparisons are false for a NaN, so it fails here just as a value outside the range
        // does.
        for (const auto* each : processor.getParameters())
        {
            const auto& ours = dynamic_cast<const VerdantineParameter&> (*each);
            const auto& range = ours.getNormalisableRange();
            EXPECT_TRUE (ours.get() >= range.start && ours.get() <= range.end) << ours.paramID;
        }
    }
};

TEST_F (State, ACurrentChunkIsRestoredAndWrittenBackAsItWas)
{
    const auto text = readFixture ("current.json");
    restore (text);
    pumpPendingMessages();

    const auto stored = parseJson (text);
    const auto written = saveParsed();
    // These stop the test on a mismatch, because the loop below looks up each parameter in both
    // objects by name.
    ASSERT_EQ (keysOf (written), keysOf (stored));
    ASSERT_EQ (keysOf (written["processor_state"]), keysOf (stored["processor_state"]));

    for (const auto* each : processor.getParameters())
    {
        const auto& ours = dynamic_cast<const VerdantineParameter&> (*each);
        const juce::Identifier key (ours.paramID);
        const float value = stored["processor_state"][key];

        EXPECT_NEAR (ours.get(), value, tolerance) << ours.paramID;
        EXPECT_NEAR (written["processor_state"][key], value, tolerance) << ours.paramID;
    }

    // A var compares objects by identity, and these come from two separate parses, so their JSON
    // text is compared instead.
    for (const auto* key : { "midi_mappings", "preset_name", "prop", "dawm" })
        EXPECT_EQ (juce::JSON::toString (written[key]), juce::JSON::toString (stored[key])) << key;

    EXPECT_EQ (written["processor_state"]["plugin_id"].toString(), "pl7x");
    EXPECT_EQ (processor.getInstanceProperties().getValue ("last_loaded_preset_author"),
               juce::String::fromUTF8 ("Zo\xc3\xab & Co"));
}

TEST_F (State, AnOlderChunkHoldsNormalisedValuesOfUnskewedRanges)
{
    ProcessorSpy spy (processor);
    // Moves the parameter away from the 50 expected below, so a restore that skipped it would
    // show.
    set ("separation", 80.0f);
    restore (readFixture ("older.json"));

    expectValues ({ { "inputlevel", 12.0f },
                    { "outputlevel", 24.0f },
                    { "attacklevel", -44.0f },
                    { "colorscheme", 2.0f },
                    { "bodymute", 1.0f },
                    { "useOGL", 1.0f },
                    { "sidechain", 0.0f },
                    { "separation", 50.0f } });

    // The one edit is the reset of a missing parameter; "meters" then sets it quietly.
    EXPECT_EQ (spy.heardOf (parameter ("useOGL")), "begin set end");
    EXPECT_EQ (saveParsed()["preset_name"].toString(), "Old Snare");
}

TEST_F (State, SavingAndRestoringOverAndOverDoesNotMoveAValue)
{
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    juce::Random random (3);

    for (auto* each : processor.getParameters())
        each->setValue (each->isDiscrete() ? 1.0f : random.nextFloat());

    const auto original = processor.getProcessorState();

    // A rounding error too small to see after one round trip would add up over 200 of them.
    for (int i = 0; i < 200; ++i)
        restore (save());

    for (const auto& key : keysOf (original))
    {
        // Members such as "plugin_id" sit among the parameters but are none, so get could not look
        // them up.
        if (! key.startsWith ("plugin_"))
        {
            EXPECT_NEAR (get (key), original[juce::Identifier (key)], tolerance) << key;
        }
    }
}

TEST_F (State, ARestoreTellsTheHostAndThenTheEditor)
{
    ProcessorSpy spy (processor);
    restore (R"({ "processor_state": { "mix": 10 } })");

    EXPECT_EQ (spy.heardOf (parameter ("mix")), "begin set end");
    ASSERT_EQ (spy.displayUpdates.size(), 1u);

    const auto update = spy.displayUpdates.front();
    EXPECT_TRUE (update.latencyChanged && update.parameterInfoChanged && update.programChanged);
    EXPECT_FALSE (update.nonParameterStateChanged);
    EXPECT_TRUE (pumpUntil ([&] { return spy.hasReceived ("processor_state_restored"); }));
}

TEST_F (State, RestoresThatPileUpReachTheEditorOnce)
{
    ProcessorSpy spy (processor);
    const auto chunk = save();
    // The restores run off the message thread, which waits in join meanwhile. No notice can be
    // delivered between them, so all 50 are still pending when the pumping starts and must come
    // out as one.
    std::thread host (
        [&]
        {
            for (int count = 0; count < 50; ++count)
                restore (chunk);
        });
    host.join();
    pumpUntilIdle();
    EXPECT_EQ (std::ranges::count (spy.messages, "processor_state_restored"), 1);

    // Shows that merging the earlier notices does not swallow the next one.
    restore (chunk);
    pumpUntilIdle();
    EXPECT_EQ (std::ranges::count (spy.messages, "processor_state_restored"), 2)
        << "a later restore is heard of too";
}

TEST_F (State, WhatAStateLacksGoesToItsDefaultUnlessItIsAKeptSetting)
{
    set ("uiscale", 2.0f);
    set ("linkamt", 40.0f);
    const auto state = parseJson (R"({ "mix": 10, "colorscheme": 0, "meters": 1 })");

    // With the second argument true, uiscale keeps its 2, and colorscheme ends at 1 although the
    // state says 0. linkamt is missing too but is no such setting, so it falls from 40 to 0. The
    // third argument must make no difference to any of this.
    for (const auto legacy : { true, false })
    {
        processor.setProcessorState (state, true, legacy);
        expectValues ({ { "linkamt", 0.0f },
                        { "uiscale", 2.0f },
                        { "colorscheme", 1.0f },
                        { "useOGL", 0.0f } });
    }

    // With both arguments false the state decides: colorscheme takes its 0, mix is read as a plain
    // 10, and the missing uiscale goes back to 1. "meters" does not switch useOGL on here.
    processor.setProcessorState (state, false, false);
    expectValues (
        { { "mix", 10.0f }, { "uiscale", 1.0f }, { "colorscheme", 0.0f }, { "useOGL", 0.0f } });
}

TEST_F (State, TheOlderSidechainSelectorOverridesTheSwitchForOneRestore)
{
    // The selector wins over the switch in both directions: 0.3 turns a stored 1 into 0, and 0.5
    // turns a stored 0 into 1. The second case has no selector and follows one that had, so it
    // would fail if the override lasted. The last differs in case and must not count as the
    // selector.
    for (const auto& [members, expected] :
         { std::pair { R"("scselect": 0.3, "sidechain": 1)", 0.0f },
           std::pair { R"("sidechain": 1)", 1.0f },
           std::pair { R"("scselect": 0.5, "sidechain": 0)", 1.0f },
           std::pair { R"("ScSelect": 1)", 0.0f } })
    {
        restore (R"({ "processor_state": {)" + juce::String (members) + "} }");
        EXPECT_EQ (get ("sidechain"), expected) << members;
    }
}

TEST_F (State, AChunkThatIsNotOursChangesNothingAndTellsNobody)
{
    const auto whole = readFixture ("current.json");
    restore (whole);
    pumpPendingMessages();

    const auto before = save();
    ProcessorSpy spy (processor);

    // The texts are empty, of the wrong shape, cut short, marked with another plug-in's ID, or
    // nested so deep that a parser recursing once per level could run out of stack. Whole chunks
    // are compared, so a change to any saved member shows.
    for (const auto& text : std::initializer_list<juce::String> {
             "", "null", "[1, 2]", "{}", whole.dropLastCharacters (200),
             R"({ "pluginID": "abcd", "mix": 0, "preset_name": "X", "prop": "<properties/>" })",
             juce::String::repeatedString ("[", 1000000),
             juce::String::repeatedString (R"({"processor_state":)", 100000) })
    {
        restore (text);
        EXPECT_EQ (save(), before) << text.substring (0, 40);
    }

    // A null pointer with a positive size, and real data with a negative one, must both be turned
    // away before anything is read.
    processor.setStateInformation (nullptr, 10);
    processor.setStateInformation (before.getData(), -1);
    // Checking for silence means something only once any notice already posted has had its chance
    // to arrive.
    pumpUntilIdle();

    EXPECT_TRUE (spy.displayUpdates.empty());
    EXPECT_FALSE (spy.hasReceived ("processor_state_restored"));
}

TEST_F (State, MembersWithoutAUseCostNoMoreThanReadingThem)
{
    // The framework's parser alone would take hours over this many, far beyond a test's time.
    juce::MemoryOutputStream unknown;

    for (int index = 0; index < 1'000'000; ++index)
        unknown << "\"u" << index << "\": " << index << ", ";

    // Unknown members fill both the inner and the outer object, and known ones follow them. The
    // reader therefore has to pass over a million members and still find "attacklevel", and then
    // the preset's name.
    restore (R"({ "processor_state": { "plugin_id": "pl7x", )" + unknown.toString()
             + R"("attacklevel": 6.5, "u": 1 }, )" + unknown.toString()
             + R"("midi_mappings": { "7": ["attacklevel"] }, "preset_name": "Kept" })");

    expectValues ({ { "attacklevel", 6.5f } });
    EXPECT_EQ (processor.getPresetManager().getCurrentPresetName(), "Kept");
}

TEST_F (State, ValuesOfTheWrongTypeOrSizeAreReadAsZeroOrClamped)
{
    processor.getInstanceProperties().setValue ("key", "kept");

    // Text that is a number counts as one, so "25" gives 25, while an array gives 0 and not its
    // element. Numbers outside the range stop at its end: 1e300 at 24, 9 at 1 and -4 at 0. The
    // "prop" text opens 200000 elements and closes none, so the property set above must survive
    // it.
    restore (R"({ "processor_state": { "inputlevel": "nan", "outputlevel": 1e300, "mix": "25",
                  "linkamt": [70], "separation": null, "attacklevel": "-inf", "delta": 9,
                  "colorscheme": -4, "uiscale": { "deeper": 3 }, "SDthresh": true },
                  "schn": 1e99, "dawm": 3, "midi_mappings": 1, "prop": ")"
             + juce::String::repeatedString ("<a>", 200000) + R"(" })");

    expectValues ({ { "inputlevel", 0.0f },
                    { "outputlevel", 24.0f },
                    { "mix", 25.0f },
                    { "linkamt", 0.0f },
                    { "separation", 1.0f },
                    { "attacklevel", -100.0f },
                    { "delta", 1.0f },
                    { "colorscheme", 0.0f },
                    { "uiscale", 1.0f },
                    { "SDthresh", 1.0f } });
    EXPECT_EQ (processor.getInstanceProperties().getValue ("key"), "kept");

    // A member of the right name but the wrong type still counts as a state, one that lacks
    // everything, so parameters go to their defaults. A chunk without the member changes nothing.
    restore (R"({ "processor_state": 5 })");
    expectValues ({ { "mix", 100.0f }, { "colorscheme", 1.0f } });
}

TEST_F (State, NoDamageLeavesAParameterOutOfRangeOrTheNextChunkUnreadable)
{
    juce::Random random (11);

    for (const auto* name : { "current.json", "older.json" })
    {
        const auto text = readFixture (name);

        for (int round = 0; round < 600; ++round)
        {
            // A fresh copy each round keeps the damage from piling up, while the processor carries
            // on from whatever the last round left.
            juce::MemoryBlock chunk (text.toRawUTF8(), text.getNumBytesAsUTF8());
            // Gives an index from 0 to one below the size, so cutting the chunk there removes at
            // least one byte and may leave none.
            const auto anywhere = [&]
            { return random.nextInt (static_cast<int> (chunk.getSize())); };

            // The order matters, since each multiple of 20 is also one of 4 and of 2. Of 600
            // rounds, 30 scramble everything, 120 cut the chunk, 150 change a byte to any value
            // and 300 put in one of 19 characters that mean something to JSON or XML.
            if (round % 20 == 0)
                random.fillBitsRandomly (chunk.getData(), chunk.getSize());
            else if (round % 4 == 0)
                chunk.setSize (static_cast<size_t> (anywhere()));
            else if (round % 2 == 0)
                chunk[anywhere()] = static_cast<char> (random.nextInt (256));
            else
                chunk[anywhere()] = "0123456789e-.\"\\{[<&"[random.nextInt (19)];

            SCOPED_TRACE (testing::Message() << name << ", round " << round);
            restore (chunk);
            expectAllInRange();
            ASSERT_TRUE (saveParsed()["processor_state"].isObject());
        }
    }
}

TEST_F (State, TheChunkNamesThePresetThatIsCurrent)
{
    auto& presets = processor.getPresetManager();
    EXPECT_FALSE (saveParsed().hasProperty ("preset_name"));

    // The dot in the name checks that just the extension is dropped.
    ASSERT_TRUE (presets.savePreset (presets.getPresetRoot().getChildFile ("Bus 1.5.vtn"), {}, {},
                                     {}, {}, {}, {}, false));
    EXPECT_EQ (saveParsed()["preset_name"].toString(), "Bus 1.5");

    restore (readFixture ("current.json"));
    // The current preset is let go through the message loop, hence the wait. The name from the
    // chunk must then be saved although no preset is current.
    ASSERT_TRUE (pumpUntil ([&] { return presets.getCurrentPreset() == nullptr; }));
    EXPECT_EQ (saveParsed()["preset_name"].toString(), "Tight Room");
}
} // namespace
