// States and settings that an attacker wrote, handed to the built plug-ins as a host of its own
// making would: through each format's interface, beneath the framework's host, and on a thread with
// a small stack. Each must leave an instance that still plays.

#include "support/Json.h"
#include "support/Product.h"
#include "tests/helpers/TemporaryFolder.h"
#include "tests/plugin/BuiltFormats.h"
#include "tests/plugin/RawInterfaces.h"
#include "tools/host/HostedPlugin.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// As on Windows, where a host's main thread has no more.
constexpr size_t hostStackSize = size_t { 1024 } * 1024;

/** Runs the work on a thread of its own with a stack of this size, and waits for it. */
void runWithStackOf (size_t stackSize, std::function<void()> work)
{
    struct Worker final : juce::Thread
    {
        Worker (size_t size, std::function<void()> toDo)
            : Thread ("restore", size),
              work (std::move (toDo))
        {
        }

        void run() override { work(); }

        std::function<void()> work;
    };

    Worker worker (stackSize, std::move (work));
    ASSERT_TRUE (worker.startThread());
    ASSERT_TRUE (worker.waitForThreadToExit (-1));
}

juce::MemoryBlock chunkOf (const juce::String& text)
{
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

/** A chunk that the plug-in takes for its own, with this text for its properties. */
juce::MemoryBlock chunkWithProperties (const juce::String& properties)
{
    return chunkOf (R"({ "processor_state": { "plugin_id": ")" + juce::String (product::pluginCode)
                    + R"(" }, "prop": )" + juce::JSON::toString (properties) + " }");
}

/** Whether a tone through the instance comes out, and only as numbers. */
bool plays (HostedPlugin& plugin)
{
    const auto& setup = plugin.getSetup();
    juce::AudioBuffer<float> block (setup.mainChannels + setup.sidechainChannels, setup.blockSize);
    auto loudest = 0.0f;

    for (int round = 0; round < 40; ++round)
    {
        for (int frame = 0; frame < setup.blockSize; ++frame)
            for (int channel = 0; channel < block.getNumChannels(); ++channel)
                block.setSample (channel, frame,
                                 0.25f * std::sin (0.05f * static_cast<float> (frame)));

        plugin.process (block);
        const auto magnitude = block.getMagnitude (0, setup.blockSize);

        if (! std::isfinite (magnitude))
            return false;

        loudest = std::max (loudest, magnitude);
    }

    return loudest > 0.01f;
}

class AttackerState : public testing::TestWithParam<Format>
{
protected:
    AttackerState() { plugin.prepare ({ .blockSize = 512 }); }

    /** Hands the bytes to the plug-in as its format's own host would, on a host's small stack. */
    void restore (juce::MemoryBlock chunk)
    {
        const auto found = rawInterfaces::find (plugin.getInstance());

        runWithStackOf (hostStackSize,
                        [&]
                        {
                            if (GetParam() == Format::vst2)
                            {
                                found.effect->dispatcher (found.effect, effSetChunk, 0,
                                                          static_cast<VstIntPtr> (chunk.getSize()),
                                                          chunk.getData(), 0.0f);
                            }
                            else
                            {
                                rawInterfaces::ReadStream stream (chunk);
                                found.component->setState (&stream);
                            }
                        });
    }

    HostedPlugin plugin { getFile (GetParam()) };
};

TEST_P (AttackerState, ARestoreOfMarkupOrJsonThatHidesItsDepthLeavesAnInstanceThatPlays)
{
    const std::pair<const char*, juce::MemoryBlock> cases[] {
        // A reader that takes a comment or an instruction in a start tag for the tag's end sees
        // empty elements here; the framework's parser opens every one.
        { "comments in start tags",
          chunkWithProperties (juce::String::repeatedString ("<a<!--/>-->>", 30'000)) },
        { "instructions in start tags",
          chunkWithProperties (juce::String::repeatedString ("<a<?/>?>>", 87'000)) },
        // Well formed, and short enough to be read: only the bound on the depth refuses it.
        { "plain depth", chunkWithProperties (juce::String::repeatedString ("<a>", 100'000)
                                              + juce::String::repeatedString ("</a>", 100'000)) },

        // The same for JSON, with a space that not every reader takes for one, and without.
        { "form feeds between brackets",
          chunkOf (R"({ "processor_state": [)" + juce::String::repeatedString ("\f[", 500'000)
                   + "]}") },
        { "plain brackets",
          chunkOf (R"({ "processor_state": )" + juce::String::repeatedString ("[", 500'000)
                   + juce::String::repeatedString ("]", 500'000) + "}") },
    };

    for (const auto& [name, chunk] : cases)
    {
        SCOPED_TRACE (name);
        restore (chunk);
        EXPECT_TRUE (plays (plugin));
    }

    // And the instance still takes a state of its own.
    plugin.setParameter ("attacklevel", "6");
    EXPECT_NEAR (plugin.getPlainValue ("attacklevel"), 6.0, 1.0e-3);
}

TEST_P (AttackerState, AMemberThatTheRestoreSkipsRefusesNothingWhateverItsText)
{
    restore (chunkOf (R"({ "processor_state": { "plugin_id": ")"
                      + juce::String (product::pluginCode)
                      + R"(", "attacklevel": 6, "bodylevel": -3.5 }, "future": "a\u0000b",)"
                      + R"( "preset_name": "Kick\u0000Snare" })"));

    EXPECT_NEAR (plugin.getPlainValue ("attacklevel"), 6.0, 1.0e-3);
    EXPECT_NEAR (plugin.getPlainValue ("bodylevel"), -3.5, 1.0e-3);
    EXPECT_EQ (JsonDocument::parse (plugin.getChunk()).getProperty ("preset_name").toString(),
               "Kick" + juce::String::charToString (0xfffd) + "Snare");
}

TEST_P (AttackerState, ANumberWithAnyExponentRestoresClampedIntoItsRange)
{
    const std::pair<juce::String, double> cases[] {
        // Read into 32 bits, the first exponent wraps around to 1 and the third to the lowest.
        { "1e4294967297", 12.0 },
        { "1e-4294967297", 0.0 },
        { "1e2147483648", 12.0 },
        { "-1e2147483648", -100.0 },
        { "1e400", 12.0 },
        { "-35" + juce::String::repeatedString ("0", 1000) + "e-1001", -3.5 },
    };

    for (const auto& [number, expected] : cases)
    {
        restore (chunkOf (R"({ "processor_state": { "plugin_id": ")"
                          + juce::String (product::pluginCode) + R"(", "attacklevel": )" + number
                          + " } }"));
        EXPECT_NEAR (plugin.getPlainValue ("attacklevel"), expected, 1.0e-3) << number;
    }
}

#if JUCE_LINUX
TEST_P (AttackerState, SettingsThatHideTheirDepthLetTheHostStartOnASmallStack)
{
    const std::pair<const char*, juce::String> cases[] {
        { "instructions in start tags",
          "<PROPERTIES>" + juce::String::repeatedString ("<a<?/>?>>", 28'000) },

        // Well formed, and short enough to be read: only the bound on the depth refuses it.
        { "plain depth", "<PROPERTIES>" + juce::String::repeatedString ("<a>", 37'000)
                             + juce::String::repeatedString ("</a>", 37'000) + "</PROPERTIES>" },
    };

    for (const auto& [name, text] : cases)
    {
        SCOPED_TRACE (name);
        const TemporaryFolder home;
        const auto settings = home.write ("Documents/" + juce::String (product::company) + "/"
                                              + product::name + "/.properties",
                                          text);
        ASSERT_LE (settings.getSize(), 256 * 1024);

        // The limit holds for the host's main thread and is the default for every thread it starts.
        juce::ChildProcess host;
        ASSERT_TRUE (host.start (juce::StringArray {
            "sh", "-c", R"(ulimit -s 4096 && "$@"; echo "ended with $?")", "sh", "env",
            "HOME=" + home.get().getFullPathName(), builtFiles::getHostProgram().getFullPathName(),
            "--out", (home / "out.wav").getFullPathName(), "--plugin",
            getFile (GetParam()).getFullPathName() }));

        const auto printed = host.readAllProcessOutput();
        ASSERT_TRUE (host.waitForProcessToFinish (-1));
        EXPECT_TRUE (printed.endsWith ("ended with 0\n")) << printed;
        EXPECT_TRUE ((home / "out.wav").existsAsFile());
    }
}
#endif

INSTANTIATE_TEST_SUITE_P (Formats, AttackerState, builtFormats, nameOfFormat);
} // namespace
