// The built files, loaded through their formats' own interfaces.

#include "support/Json.h"
#include "support/PropertyValues.h"
#include "support/XmlReader.h"
#include "tests/helpers/MessageLoop.h"
#include "tests/helpers/Printers.h"
#include "tests/helpers/RandomText.h"
#include "tests/helpers/SourceFile.h"
#include "tests/helpers/TemporaryFolder.h"
#include "tests/plugin/BuiltFormats.h"
#include "tools/host/BuiltFiles.h"
#include "tools/host/DrumLoop.h"
#include "tools/host/Render.h"

#include <gmock/gmock.h>

#if JUCE_LINUX
#include <dlfcn.h>
#include <sys/stat.h>
#endif

namespace
{
// Adds the second sound to a copy of the first with a gain of -1 and takes the peak of what
// remains, over all channels, as a linear level. The second must have at least as many channels
// and samples as the first.
float getLargestDifference (const Sound& first, const Sound& second)
{
    auto difference = first.samples;

    for (int channel = 0; channel < difference.getNumChannels(); ++channel)
        difference.addFrom (channel, 0, second.samples, channel, 0, difference.getNumSamples(), -1);

    return difference.getMagnitude (0, difference.getNumSamples());
}

// The parameter picks the file, and each test starts with a new instance of it.
class BuiltPlugin : public testing::TestWithParam<Format>
{
protected:
    // A linear peak of 0.0001, which is -80 dB relative to full scale.
    static constexpr float inaudible = 1.0e-4f;

    /** Where, and how high, an impulse comes out once the plug-in has settled. */
    [[nodiscard]] std::pair<int, float> getImpulseResponsePeak (bool bypassed)
    {
        constexpr int blocksToSettle = 60;
        const auto& setup = plugin.getSetup();
        juce::AudioBuffer<float> block (setup.mainChannels + setup.sidechainChannels,
                                        setup.blockSize);

        // Blocks 0 to 59 are silent and block 60 starts with the impulse, so an index in the last
        // output block is the delay in samples. The block is cleared each time because the plug-in
        // writes its output into it.
        for (int i = 0; i <= blocksToSettle; ++i)
        {
            block.clear();
            block.setSample (0, 0, i == blocksToSettle ? 0.5f : 0.0f);
            plugin.process (block, bypassed);
        }

        const auto* output = block.getReadPointer (0);
        // Finds the highest signed value, not the largest magnitude, and looks at the last block
        // alone: the delay has to be shorter than one block.
        const auto* peak = std::max_element (output, output + setup.blockSize);
        return { static_cast<int> (peak - output), *peak };
    }

    // Declared before `instance`, whose initialiser calls it.
    HostedPlugin plugin { getFile (GetParam()) };
    juce::AudioPluginInstance& instance = plugin.getInstance();
};

TEST_P (BuiltPlugin, HasItsIdentity)
{
    plugin.prepare ({});
    const auto description = instance.getPluginDescription();

    EXPECT_EQ (description.name, "Pellucidor");
    EXPECT_EQ (description.manufacturerName, "Verdantine Audio");
    EXPECT_TRUE (description.version.contains ("1.2.2")) << description.version;
    EXPECT_FALSE (description.isInstrument);
    EXPECT_TRUE (instance.acceptsMidi());
    EXPECT_FALSE (instance.producesMidi());
    // 10800 seconds are three hours.
    EXPECT_NEAR (instance.getTailLengthSeconds(), 10800.0, 0.01);

    // Hosts find the plug-in of a saved project by these numbers.
    if (GetParam() == Format::vst3)
    {
        EXPECT_EQ (description.category, "Fx|Dynamics|Modulation|Mono|Stereo");
        EXPECT_EQ (description.uniqueId, 917402382);
    }
    else
    {
        // The first letter becomes the highest byte, so the four characters give 0x706c3778.
        EXPECT_EQ (description.uniqueId, juce::ByteOrder::bigEndianInt ("pl7x"));
    }
}

TEST_P (BuiltPlugin, ShowsItsParametersInOrderWithTheirDefaults)
{
    std::vector<juce::String> shown;
    const auto identifiers = plugin.getParameterIdentifiers();

    // Identifiers are looked up by the parameter's own index, so leaving out the bypass parameter
    // does not shift those after it. An entry joins identifier, name, value and unit: "mix", "Mix"
    // and "100.00%" become "mix: Mix = 100.00%".
    for (const auto* parameter : instance.getParameters())
        if (parameter != instance.getBypassParameter())
            shown.push_back (identifiers[parameter->getParameterIndex()] + ": "
                             + parameter->getName (100) + " = " + parameter->getCurrentValueAsText()
                             + parameter->getLabel());

    const std::vector<juce::String> expected {
        "active: Active = On",
        "useOGL: Use OpenGL = Off",
        "showmeters: Show Meters = On",
        "meterbrightness: Animation Brightness = 100.00%",
        "colorscheme: Color Scheme = MODERN",
        "uiscale: UI Scale = 1.00",
        "inputlevel: Input Level = 0.00dB",
        "outputlevel: Output Level = 0.00dB",
        "mix: Mix = 100.00%",
        "delta: Delta = Off",
        "sidechain: Sidechain = Off",
        "linkamt: Link Amount = 0.00%",
        "SDactive: SD Active = Off",
        "SDthresh: SD Thresh = 0.00dB",
        "attacklevel: Attack Level = 0.00dB",
        "punchlevel: Decay Level = 0.00dB",
        "bodylevel: Sustain Level = 0.00dB",
        "roomlevel: Release Level = 0.00dB",
        "attackactive: Attack Active = On",
        "punchactive: Decay Active = On",
        "bodyactive: Sustain Active = On",
        "roomactive: Release Active = On",
        "attackmute: Attack Mute = Off",
        "punchmute: Decay Mute = Off",
        "bodymute: Sustain Mute = Off",
        "roommute: Release mute = Off",
        "attacksolo: Attack Solo = Off",
        "punchsolo: Decay Solo = Off",
        "bodysolo: Sustain Solo = Off",
        "roomsolo: Release Solo = Off",
        "separation: Separation = 50.00%",
    };

    // Compares order and number as well as text, so a parameter that is added, removed or moved
    // fails here too.
    EXPECT_THAT (shown, testing::ElementsAreArray (expected));
}

TEST_P (BuiltPlugin, IsAsLateAsItReportsWhetherWorkingOrBypassed)
{
    // A quarter of the parameter's range has to mean -12 dB, a gain of about 0.251, so the impulse
    // of 0.5 should come out at about 0.126. Bypassed it stays at 0.5, which tells the two paths
    // apart by height while their delay must be equal.
    plugin.getParameter ("outputlevel").setValue (0.25f);
    const auto lowered = 0.5f * juce::Decibels::decibelsToGain (-12.0f);

    // Both latencies are about 3 ms: 133 / 44100 and 290 / 96000 seconds.
    for (const auto& [sampleRate, latency] : { std::pair { 44100.0, 133 }, { 96000.0, 290 } })
    {
        plugin.prepare ({ .sampleRate = sampleRate });
        EXPECT_EQ (instance.getLatencySamples(), latency);

        // The second `false` checks that the plug-in also works again after a bypass.
        for (const auto bypassed : { false, true, false })
        {
            const auto [position, height] = getImpulseResponsePeak (bypassed);
            EXPECT_EQ (position, latency) << bypassed;
            EXPECT_NEAR (height, bypassed ? 0.5f : lowered, 1.0e-3f) << bypassed;
        }
    }
}

TEST_P (BuiltPlugin, ListensToTheSidechainOnlyWhenSwitchedToIt)
{
    const auto drums = makeDrumLoop();
    auto key = drums;
    // Reversed, the key has the same length and peaks as the drums but its hits fall at other
    // times, so a plug-in that follows it must sound different.
    key.samples.reverse (0, key.samples.getNumSamples());

    plugin.setParameter ("attacklevel", "12");
    const auto unkeyed = render (plugin, drums);
    // Shows that the setting changes the sound at all; otherwise the comparisons that follow could
    // pass with a plug-in that does nothing.
    EXPECT_GT (getLargestDifference (unkeyed, drums), 0.05f);
    EXPECT_LT (getLargestDifference (render (plugin, drums, key), unkeyed), inaudible);

    plugin.setParameter ("sidechain", "on");
    // Keyed with the drums themselves, the plug-in has to do what it does when it listens to its
    // main input.
    EXPECT_LT (getLargestDifference (render (plugin, drums, drums), unkeyed), inaudible);
    EXPECT_GT (getLargestDifference (render (plugin, drums, key), unkeyed), 0.05f);
}

TEST_P (BuiltPlugin, ItsStateTravelsThroughTheHostToAnotherInstance)
{
    juce::MemoryBlock fixture, saved;
    ASSERT_TRUE (getSourceFile ("tests/fixtures/states/current.json").loadFileAsData (fixture));
    plugin.setChunk (fixture);
    // `setChunk` was given the plug-in's JSON directly, while this call yields the block that the
    // framework's host would store, and the other instance is restored from that.
    instance.getStateInformation (saved);

    HostedPlugin other (getFile (GetParam()));
    other.getInstance().setStateInformation (saved.getData(), static_cast<int> (saved.getSize()));

    // The expected values come from the fixture and not from the first instance, so a value lost
    // on the way in is noticed as well as one lost on the way out.
    const auto values = JsonDocument::parse (fixture).getProperty ("processor_state");

    for (const auto& identifier : other.getParameterIdentifiers())
        EXPECT_NEAR (other.getPlainValue (identifier), values[juce::Identifier (identifier)],
                     1.0e-3)
            << identifier;

    // The displayed text may follow the value later, so it is waited for.
    EXPECT_TRUE (pumpUntil (
        [&] { return other.getParameter ("attacklevel").getCurrentValueAsText() == "6.00"; }));
    // The preset's name is no parameter, so the loop above does not cover it.
    EXPECT_EQ (JsonDocument::parse (other.getChunk()).getProperty ("preset_name").toString(),
               "Tight Room");
}

/** The properties of an instance, such as the folder it saves into, in any script. The framework
    writes each character outside ASCII as an entity, and each double quote. */
TEST_P (BuiltPlugin, RestoresTheSessionsPropertiesInAnyScript)
{
    // A fixed seed gives the same texts in every run.
    juce::Random random (278);
    juce::String folder ("/home/u/");

    // Cycles through the 32 letters from U+0430 to U+044F: index 31 gives the last and index 32
    // the first again. Written as an entity such as `&#1072;`, a letter takes seven characters, so
    // the 278 of them grow to 1946.
    for (int index = 0; index < 278; ++index)
        folder += juce::String::charToString (static_cast<juce::juce_wchar> (0x430 + index % 32));

    juce::PropertySet stored;
    stored.setValue ("preset_saving_folder", folder);
    stored.setValue ("quoted", juce::String::repeatedString ("\"word\" ", 130));

    for (int index = 0; index < 10; ++index)
        stored.setValue ("random" + juce::String (index), makeRandomText (random, 300));

    // The XML goes into the JSON as a string, and `JSON::toString` adds the quotes around it and
    // escapes those inside.
    const auto chunk = R"({ "processor_state": { "plugin_id": "pl7x" }, "prop": )"
                       + juce::JSON::toString (storeProperties (stored, "properties")->toString())
                       + " }";
    plugin.setChunk ({ chunk.toRawUTF8(), chunk.getNumBytesAsUTF8() });

    const auto saved =
        parseXml (JsonDocument::parse (plugin.getChunk()).getProperty ("prop").toString());
    // An assertion that ends the test, since the pointer is dereferenced next.
    ASSERT_NE (saved, nullptr);
    juce::PropertySet restored;
    restoreProperties (restored, *saved);

    for (const auto& key : stored.getAllProperties().getAllKeys())
        EXPECT_EQ (restored.getValue (key), stored.getValue (key)) << key;
}

// Loads nothing by itself, so that a test decides when an instance comes and goes. `module` is the
// shared library, which `nm` and `dlopen` need; for a VST2 it is the same file that a host loads.
class BuiltFile : public testing::TestWithParam<Format>
{
protected:
    const juce::File module =
        GetParam() == Format::vst3 ? builtFiles::getVst3Module() : builtFiles::getVst2();
};

TEST_P (BuiltFile, CanBeLoadedAndUnloadedOverAndOver)
{
    for (int round = 0; round < 8; ++round)
    {
        // Lives for one round, and the `continue` below destroys it too. Rounds 0, 2, 4 and 6 end
        // right after loading; the others also play a block, restore a state and handle pending
        // messages.
        HostedPlugin plugin (getFile (GetParam()));

        // Every other instance goes while its start-up threads are still at work.
        if (round % 2 == 0)
            continue;

        juce::AudioBuffer<float> block (4, plugin.getSetup().blockSize);
        block.clear();
        plugin.prepare ({});
        plugin.process (block);
        plugin.setChunk (plugin.getChunk());
        pumpPendingMessages();
    }
}

#if JUCE_LINUX
TEST_P (BuiltFile, StartsOverSettingsThatAPipeOrDeepNestingStandsFor)
{
    const auto settings =
        Environment::ofThisMachine().getProductFolder().getChildFile (".properties");
    ASSERT_TRUE (settings.getParentDirectory().createDirectory().wasOk());

    // Each would hang or crash the host as an instance started.
    ASSERT_TRUE (
        settings.replaceWithText ("<PROPERTIES>" + juce::String::repeatedString ("<a>", 300'000)));
    // The temporary instance is gone at the end of the statement. Getting past it is the test:
    // there is no value to compare.
    HostedPlugin (getFile (GetParam())).prepare ({});

    ASSERT_TRUE (settings.deleteFile());
    // The path must be free, as `mkfifo` fails on an existing file. Opening a pipe to read it
    // normally blocks until someone opens it to write, and nobody does here.
    ASSERT_EQ (mkfifo (settings.getFullPathName().toRawUTF8(), 0600), 0);
    HostedPlugin (getFile (GetParam())).prepare ({});
    // Removes the pipe, so that instances started later do not meet it.
    EXPECT_TRUE (settings.deleteFile());
}

TEST_P (BuiltFile, LeavesTheHostsMemoryWhenItIsClosed)
{
    // A copy, since the framework's host keeps a VST3 loaded until it shuts down.
    const TemporaryFolder folder;
    const auto copy = (folder / module.getFileName()).getFullPathName();
    ASSERT_TRUE (module.copyFileTo (copy));

    // The copy of a VST3 is the bare library without its bundle, so it is opened directly instead
    // of being hosted. Either temporary lets go of the library at the end of its statement.
    if (GetParam() == Format::vst2)
        HostedPlugin (juce::File (copy)).prepare ({});
    else
        EXPECT_TRUE (juce::DynamicLibrary().open (copy));

    // With RTLD_NOLOAD, `dlopen` loads nothing and gives a handle only for a library that is still
    // in memory, so null means that it has gone.
    EXPECT_EQ (dlopen (copy.toRawUTF8(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST_P (BuiltFile, ExportsItsEntryPointsAndNothingElse)
{
    juce::ChildProcess nm;
    ASSERT_TRUE (nm.start (
        { "nm", "--dynamic", "--defined-only", "--just-symbols", module.getFullPathName() }));

    // `nm` prints bare names, one to a line and sorted, so the whole output can be compared: one
    // more exported symbol would fail the test.
    EXPECT_EQ (nm.readAllProcessOutput(), GetParam() == Format::vst3
                                              ? "GetPluginFactory\nModuleEntry\nModuleExit\n"
                                              : "VSTPluginMain\n");
}

// Undefined dynamic symbols are those the loader takes from other libraries or the host.
// `--demangle` turns them into the readable signatures searched for, and `@GLIBCXX` is the version
// mark on symbols of the shared C++ library.
TEST_P (BuiltFile, SharesNoAllocationFunctionWithItsHost)
{
    juce::ChildProcess nm;
    ASSERT_TRUE (nm.start (
        { "nm", "--dynamic", "--undefined-only", "--demangle", module.getFullPathName() }));
    const auto imports = nm.readAllProcessOutput().toStdString();

    // The shared C++ library would allocate with the host's functions what we free with ours.
    for (const auto* name : { "operator new(unsigned long)", "operator delete(void*)", "@GLIBCXX" })
        EXPECT_EQ (imports.find (name), std::string::npos) << name;
}
#endif

TEST (BuiltVst3, PlaysInItsThreeLayoutsAndRefusesOthers)
{
    HostedPlugin plugin (builtFiles::getVst3());
    auto& instance = plugin.getInstance();

    EXPECT_EQ (instance.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (instance.getBus (true, 1)->getName(), "Sidechain");
    EXPECT_EQ (instance.getBus (false, 0)->getName(), "Output");

    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();
    // Refused are a mono main input with a stereo sidechain, and a mono input with a stereo
    // output.
    EXPECT_FALSE (instance.checkBusesLayoutSupported ({ { mono, stereo }, { mono } }));
    EXPECT_FALSE (instance.checkBusesLayoutSupported ({ { mono, mono }, { stereo } }));

    for (const auto& [main, sidechain] : { std::pair { 1, 1 }, { 2, 1 }, { 2, 2 } })
    {
        // One block is long enough for the output to settle, and the check below reads its last
        // sample alone.
        constexpr int length = 16384;
        plugin.prepare (
            { .blockSize = length, .mainChannels = main, .sidechainChannels = sidechain });

        // Each channel holds a level of its own, so swapped or leaking channels show. With two
        // main and two sidechain channels the inputs are 0.1, 0.2, 0.3 and 0.4, and the outputs
        // must be 0.1 and 0.2.
        const auto levelOf = [] (int channel) { return 0.1f * static_cast<float> (channel + 1); };
        juce::AudioBuffer<float> block (main + sidechain, length);

        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            std::fill_n (block.getWritePointer (channel), length, levelOf (channel));

        plugin.process (block);

        for (int channel = 0; channel < main; ++channel)
            EXPECT_NEAR (block.getSample (channel, length - 1), levelOf (channel), 1.0e-3f);
    }
}

// Runs each test once per format, under names such as `Formats/BuiltPlugin.HasItsIdentity/VST3`.
INSTANTIATE_TEST_SUITE_P (Formats, BuiltPlugin, builtFormats, nameOfFormat);
INSTANTIATE_TEST_SUITE_P (Formats, BuiltFile, builtFormats, nameOfFormat);
} // namespace
