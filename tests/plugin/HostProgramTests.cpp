/*
 * Runs the built host program as a child process and checks its exit code, its printed lines and
 * the sound file it leaves; one test instead checks the header of a file that Sound writes
 * directly. The fixture, new for each test, writes a drum loop to a temporary folder. There run()
 * starts the program with an output file and returns what it printed, and differenceFromInput()
 * compares that file with the loop, so it needs a render to have been run first.
 */
#include "tests/helpers/Printers.h"
#include "tests/helpers/TemporaryFolder.h"
#include "tools/host/BuiltFiles.h"
#include "tools/host/DrumLoop.h"

#include <gtest/gtest.h>

namespace
{
class HostProgram : public testing::Test
{
protected:
    struct Outcome
    {
        juce::uint32 exitCode = 0;
        juce::StringArray lines;
    };

    HostProgram() { input.write (folder / "in.wav"); }

    /** Runs the program with "--out" and the arguments, of which one in quotes may hold spaces;
        "@" stands for the test's folder. */
    Outcome run (const juce::String& arguments)
    {
        // The output file comes first, so a test's own "--out" follows it as a second one; the
        // refusal with a missing folder does so.
        juce::StringArray command { builtFiles::getHostProgram().getFullPathName(), "--out",
                                    output.getFullPathName() };

        // For --set "outputlevel=-6 dB" the quoted part stays one token, whose quotes are then
        // taken off, so the program gets two arguments.
        for (const auto& argument : juce::StringArray::fromTokens (arguments, true))
            command.add (argument.unquoted().replace ("@", folder.get().getFullPathName()));

        juce::ChildProcess process;
        EXPECT_TRUE (process.start (command));
        // Reads until the output ends before waiting, so that a child with much to print cannot
        // block on a full pipe.
        auto printed = process.readAllProcessOutput();
        process.waitForProcessToFinish (-1);

        // On Windows the framework misses what is written just as it finds the process ended.
        printed += process.readAllProcessOutput();
        auto lines = juce::StringArray::fromLines (printed);

        // A build with assertions announces the framework's version, and its VST3 host objects to
        // hearing from the message thread that the plug-in's framework runs on Linux.
        lines.strings.removeIf (
            [] (const auto& line)
            {
                return line == juce::SystemStats::getJUCEVersion()
                       || line.contains ("in juce_VST3PluginFormat.cpp");
            });
        // Blank lines would upset the refusal test, which counts lines and looks at the first.
        lines.removeEmptyStrings();
        return { process.getExitCode(), lines };
    }

    /** The largest difference between the output file and the input times a gain. */
    float differenceFromInput (float decibels) const
    {
        auto rendered = Sound::read (output).samples;
        EXPECT_EQ (rendered.getNumSamples(), input.samples.getNumSamples());

        // Takes the expected signal away, so only the error is left: at -6 dB the gain is about
        // 0.501, and an input sample of 0.8 cancels a rendered 0.401. A shift in time would leave
        // a remainder even at the right gain.
        for (int channel = 0; channel < rendered.getNumChannels(); ++channel)
            rendered.addFrom (channel, 0, input.samples, channel, 0, rendered.getNumSamples(),
                              -juce::Decibels::decibelsToGain (decibels));

        return rendered.getMagnitude (0, rendered.getNumSamples());
    }

    const TemporaryFolder folder;
    const Sound input = makeDrumLoop (44100.0);
    const juce::File output = folder / "out.wav";
};

TEST_F (HostProgram, RendersInLineWithTheInputFromItsFirstSample)
{
    // With the mix at 0 the output should be the input at the new level, so a delay left in it
    // would show as a difference.
    ASSERT_EQ (run ("@/in.wav --set outputlevel=-6 mix=0 --set SDactive=on").exitCode, 0u);
    EXPECT_LT (differenceFromInput (-6.0f), 1.0e-3f);
}

TEST_F (HostProgram, WritesTheHeaderThatAFileOfFloatsHas)
{
    input.write (output);
    juce::MemoryBlock bytes;
    ASSERT_TRUE (output.loadFileAsData (bytes));
    const auto* data = static_cast<const char*> (bytes.getData());
    const auto number = [&] (size_t offset, size_t size)
    {
        juce::uint32 value = 0;

        // The lowest byte comes first in the file, so this goes from the last one back: 44 AC 00
        // 00 gives 0xAC44, which is 44100. The cast to an unsigned byte keeps a char above 127
        // from spreading its sign.
        for (size_t index = size; index-- > 0;)
            value = (value << 8) | static_cast<juce::uint8> (data[offset + index]);

        return value;
    };

    const auto frames = static_cast<juce::uint32> (input.samples.getNumSamples());
    // The header is 12 bytes of RIFF, 26 of format, 12 of fact and 8 of data heading, 58 in all; a
    // frame is two channels of 4 bytes. Asserted first because the reads below index into these
    // bytes unchecked.
    ASSERT_EQ (bytes.getSize(), 58 + frames * 8);
    EXPECT_EQ (std::string (data, 4), "RIFF");
    EXPECT_EQ (std::string (data + 8, 8), "WAVEfmt ");
    EXPECT_EQ (number (4, 4), bytes.getSize() - 8);
    EXPECT_EQ (number (16, 4), 18u);
    EXPECT_EQ (number (20, 2), 3u); // floating point
    EXPECT_EQ (number (22, 2), 2u);
    EXPECT_EQ (number (24, 4), 44100u);
    EXPECT_EQ (number (28, 4), 44100u * 8);
    EXPECT_EQ (number (32, 2), 8u);
    EXPECT_EQ (number (34, 2), 32u);
    EXPECT_EQ (number (36, 2), 0u); // no further format bytes
    EXPECT_EQ (std::string (data + 38, 4), "fact");
    EXPECT_EQ (number (42, 4), 4u);
    EXPECT_EQ (number (46, 4), frames);
    EXPECT_EQ (std::string (data + 50, 4), "data");
    EXPECT_EQ (number (54, 4), frames * 8);

    const auto read = Sound::read (output);
    ASSERT_EQ (read.samples.getNumSamples(), input.samples.getNumSamples());
    EXPECT_EQ (read.sampleRate, 44100.0);

    for (int channel = 0; channel < 2; ++channel)
        EXPECT_TRUE (std::equal (read.samples.getReadPointer (channel),
                                 read.samples.getReadPointer (channel) + frames,
                                 input.samples.getReadPointer (channel)));
}

TEST_F (HostProgram, TakesTheEnvelopesFromTheSidechainFile)
{
    // The loop backwards keeps its length and rate but has its hits elsewhere, so its envelopes
    // differ.
    auto key = input;
    key.samples.reverse (0, key.samples.getNumSamples());
    key.write (folder / "key.wav");

    const auto renderKeyedBy = [&] (const juce::String& sidechain)
    {
        EXPECT_EQ (run ("@/in.wav --set attacklevel=12 " + sidechain).exitCode, 0u);
        return differenceFromInput (0.0f);
    };

    const auto unkeyed = renderKeyedBy ("");
    EXPECT_NEAR (renderKeyedBy ("--sidechain @/in.wav"), unkeyed, 1.0e-3f);
    EXPECT_GT (std::abs (renderKeyedBy ("--sidechain @/key.wav") - unkeyed), 0.02f);
}

#if JUCE_LINUX
TEST_F (HostProgram, WithoutADisplayRendersItsOwnLoopAndSaysWhere)
{
    juce::ChildProcess process;
    // Only the child loses DISPLAY; run() is not used because the program must choose the output
    // file itself.
    ASSERT_TRUE (process.start (juce::StringArray {
        "env", "-u", "DISPLAY", builtFiles::getHostProgram().getFullPathName() }));

    const auto printed = process.readAllProcessOutput();
    process.waitForProcessToFinish (-1);
    ASSERT_EQ (process.getExitCode(), 0u) << printed;
    ASSERT_TRUE (printed.contains ("There is no display")) << printed;
    ASSERT_TRUE (printed.contains ("Rendered to ")) << printed;

    // For "Rendered to /tmp/a.wav" this leaves the path and whatever follows it, which is then cut
    // at the line's end. The assertion above matters, as a missing phrase would give an empty
    // path.
    const auto said = printed.fromFirstOccurrenceOf ("Rendered to ", false, false);
    const auto rendered = Sound::read (said.upToFirstOccurrenceOf ("\n", false, false)).samples;
    EXPECT_NEAR (rendered.getMagnitude (0, rendered.getNumSamples()),
                 input.samples.getMagnitude (0, input.samples.getNumSamples()), 0.01f);
}
#endif

TEST_F (HostProgram, RefusesInOneLineAndWritesNothing)
{
    folder.write ("text.wav", "not a sound");

    // The header still promises the whole loop.
    juce::MemoryBlock sound;
    (folder / "in.wav").loadFileAsData (sound);
    (folder / "cut.wav").replaceWithData (sound.getData(), sound.getSize() / 2);

    for (const auto& [arguments, mention] : { std::pair { "@/missing.wav", "missing.wav" },
                                              { "@/text.wav", "text.wav" },
                                              { "@/cut.wav", "damaged" },
                                              { "--sidechain @/in.wav", "sample rate" },
                                              { "--set attacklevel=loud", "loud" },
                                              { "--set attacklevel=nan", "nan" },
                                              { "--set attacklevel=13", "13" },
                                              { "--set attacklevel=on", "on" },
                                              { "--set delta=0.3", "0.3" },
                                              { "--set", "--set" },
                                              { "--loud", "--loud" },
                                              { "--plugin @/in.wav", "in.wav" },
                                              { "--out @/missing/out.wav", "out.wav" } })
    {
        SCOPED_TRACE (arguments);
        const auto [exitCode, lines] = run (arguments);

        EXPECT_EQ (exitCode, 1u);
        EXPECT_EQ (lines.size(), 1) << lines.joinIntoString ("\n");
        // With nothing printed, lines[0] is an empty string, so this fails without reading out of
        // range.
        EXPECT_TRUE (lines[0].contains (mention)) << lines[0];
        EXPECT_FALSE (output.exists());
    }
}
TEST_F (HostProgram, TellsWhatSetTakesByTheNamesThatTheEditorShows)
{
    const auto shows = [] (const juce::StringArray& lines, const char* identifier, const char* name,
                           const char* values)
    {
        // Two spaces, 16 columns and 26 columns put the name at 18 and the values at 44; the whole
        // line must match.
        return lines.strings.contains (juce::String ("  ")
                                       + juce::String (identifier).paddedRight (' ', 16)
                                       + juce::String (name).paddedRight (' ', 26) + values);
    };

    // Help and an unknown parameter must both print the list, but only the second is a failure.
    for (const auto* asking : { "--help", "--set attack=6" })
    {
        SCOPED_TRACE (asking);
        const auto [exitCode, lines] = run (asking);
        EXPECT_EQ (exitCode, juce::String (asking) == "--help" ? 0u : 1u);
        EXPECT_TRUE (shows (lines, "attacklevel", "Smack", "-100 to 12 dB"))
            << lines.joinIntoString ("\n");
        EXPECT_TRUE (shows (lines, "roomlevel", "Air", "-100 to 12 dB"));
        EXPECT_TRUE (shows (lines, "roomsolo", "Air's S", "on or off"));
        EXPECT_TRUE (shows (lines, "SDactive", "Limiter", "on or off"));
        EXPECT_TRUE (shows (lines, "SDthresh", "Thresh", "-12 to 12 dB"));
        EXPECT_TRUE (shows (lines, "linkamt", "Link", "0 to 100 %"));
        EXPECT_TRUE (shows (lines, "separation", "Separation", "1 to 100 %"));

        // Every parameter has its name; the list ends the text, and the master switch is first.
        const auto first = lines.indexOf ("  active          Active                    on or off");
        // A missing line gives -1, which would move the pointer below to before the array.
        ASSERT_GE (first, 0);

        // Runs to the last line, so anything printed after the list is tested as a parameter too.
        for (const auto& line :
             juce::StringArray (lines.strings.data() + first, lines.size() - first))
            EXPECT_NE (line.substring (18, 44).trim(), "") << line;
    }

    // A copy, since lines[0] refers into an outcome that is gone after this statement.
    const auto refusal = run ("--set attacklevel=13").lines[0];
    EXPECT_TRUE (refusal.endsWith ("which takes -100 to 12 dB")) << refusal;

    // A value may come with its unit, as the list shows it, but only with that unit.
    for (const auto* value : { "-6dB", "-6 dB", "-6 DB", "-6" })
    {
        SCOPED_TRACE (value);
        ASSERT_EQ (run (juce::String ("@/in.wav --set mix=0 --set \"outputlevel=") + value + "\"")
                       .exitCode,
                   0u);
        EXPECT_LT (differenceFromInput (-6.0f), 1.0e-3f);
    }

    for (const auto* value : { "mix=50dB", "outputlevel=-6%", "outputlevel=dB" })
        EXPECT_EQ (run (juce::String ("--set ") + value).exitCode, 1u) << value;
}
} // namespace
