/*
 * Reads the arguments from left to right into an Options, starting from the VST3 of this build as
 * the plug-in. An option fetches its value through takeValue(), which moves the shared index on,
 * so the loop continues behind the value. It checks only the form of the command line; whether
 * files exist or parameters take their values shows when they are used.
 */
#include "tools/host/Options.h"

#include "tools/host/BuiltFiles.h"
#include "tools/host/HostError.h"

const char* const Options::usage =
    R"(Usage: scripts/play [IN.wav] [--out OUT.wav] [--sidechain KEY.wav] [--set NAME=VALUE ...]
                    [--plugin FILE]

Opens the editor and loops IN.wav, or a drum loop, through the plug-in.

  --out OUT.wav        render into this file instead; needs no display
  --sidechain KEY.wav  feed this to the sidechain input and switch the sidechain on
  --set NAME=VALUE     set parameters, such as attacklevel=6dB or SDactive=on
  --plugin FILE        load this VST3 or VST2 instead of the VST3 just built
)";

Options Options::parse (const juce::StringArray& arguments)
{
    Options options;
    options.plugin = builtFiles::getVst3();

    // Relative paths count from the directory the program was started in; getChildFile() leaves an
    // absolute path as it is.
    const auto toFile = [] (const juce::String& path)
    { return juce::File::getCurrentWorkingDirectory().getChildFile (path); };

    for (int index = 0; index < arguments.size(); ++index)
    {
        const auto& argument = arguments[index];

        const auto takeValue = [&]
        {
            // Beyond the last argument the array returns an empty string, so a missing value and
            // an empty one end in the same error.
            if (arguments[++index].isEmpty())
                throw HostError (argument + " needs a value");

            return arguments[index];
        };

        if (argument == "--help" || argument == "-h")
            options.wantsHelp = true;
        else if (argument == "--out")
            options.output = toFile (takeValue());
        else if (argument == "--sidechain")
            options.sidechain = toFile (takeValue());
        else if (argument == "--plugin")
            options.plugin = toFile (takeValue());
        else if (argument == "--set")
        {
            // One --set takes several settings: in "--set a=1 b=2 in.wav" it takes two and leaves
            // the file to the main loop. Each is split at its first equals sign, so "a=b=c" sets a
            // to "b=c"; without any sign the value is empty.
            do
            {
                const auto setting = takeValue();
                options.settings.push_back ({ setting.upToFirstOccurrenceOf ("=", false, false),
                                              setting.fromFirstOccurrenceOf ("=", false, false) });
            } while (arguments[index + 1].containsChar ('=') && arguments[index + 1][0] != '-');
        }
        else if (argument.startsWithChar ('-') || options.input != juce::File())
            throw HostError ("Cannot make sense of " + argument.quoted() + "; try --help");
        else
            options.input = toFile (argument);
    }

    return options;
}
