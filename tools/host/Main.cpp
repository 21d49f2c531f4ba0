/*
 * Runs the command line: reads or makes the sounds, loads the plug-in, applies the settings, and
 * then either plays with the editor open or renders to a file. Playing needs a display and no
 * --out. Failures anywhere below arrive in main() as exceptions, which become one message and the
 * exit code 1.
 */
#include "tools/host/BuiltFiles.h"
#include "tools/host/DrumLoop.h"
#include "tools/host/HostError.h"
#include "tools/host/LoopPlayer.h"
#include "tools/host/Options.h"
#include "tools/host/ParameterList.h"
#include "tools/host/PluginWindow.h"
#include "tools/host/Render.h"

#include <iostream>

namespace
{
bool hasDisplay()
{
    return ! juce::Desktop::getInstance().isHeadless();
}

void play (HostedPlugin& plugin, const Sound& input, const Sound& sidechain)
{
    // Declared before the window, so the sound goes on until the window is gone; the plug-in
    // belongs to the caller and outlives both.
    const LoopPlayer player (plugin, input, sidechain, LoopPlayer::Output::soundDeviceIfAny);

    if (! player.hasSoundDevice())
        std::cout << "There is no sound device; playing all the same, unheard." << std::endl;

    PluginWindow window (plugin);
    // Closing the window ends the message loop below, and with it this function.
    window.onClose = [] { juce::MessageManager::getInstance()->stopDispatchLoop(); };
    juce::MessageManager::getInstance()->runDispatchLoop();
}

void run (const Options& options)
{
    const juce::File none;
    const auto input = options.input != none ? Sound::read (options.input) : makeDrumLoop();
    const auto sidechain = options.sidechain != none ? Sound::read (options.sidechain) : Sound();

    // The plug-in is prepared with the input's rate alone, so a 44100 Hz sidechain beside a 48000
    // Hz input would run at the wrong speed.
    if (options.sidechain != none && sidechain.sampleRate != input.sampleRate)
        throw HostError ("The sidechain's sample rate is not the input's");

    HostedPlugin plugin (options.plugin);

    // Comes before the user's settings, so that an explicit --set sidechain=off still wins. Among
    // the settings, too, the last one for a parameter counts.
    if (options.sidechain != none)
        plugin.setParameter ("sidechain", "on");

    for (const auto& [identifier, value] : options.settings)
        plugin.setParameter (identifier, value);

    if (options.output == none && hasDisplay())
    {
        play (plugin, input, sidechain);
        return;
    }

    const auto output = options.output != none
                            ? options.output
                            : builtFiles::getHostProgram().getSiblingFile ("rendered.wav");

    if (options.output == none)
        std::cout << "There is no display to play on, so the sound is rendered instead.\n";

    render (plugin, input, sidechain).write (output);
    std::cout << "Rendered to " << output.getFullPathName() << '\n';
}

void showHelp (const Options& options)
{
    // Printed before the plug-in is loaded, so the usage appears even if loading fails.
    std::cout << Options::usage;

    HostedPlugin plugin (options.plugin);
    std::cout << "\nParameters that --set takes, with their values:\n"
              << listParameters (plugin) << '\n';
}
} // namespace

int main (int argc, char** argv)
{
    try
    {
        // Lives longer than the plug-ins and windows made below, which need the framework until
        // they are destroyed.
        const juce::ScopedJuceInitialiser_GUI framework;
        juce::StringArray arguments;

        for (int index = 1; index < argc; ++index)
            arguments.add (juce::String::fromUTF8 (argv[index]));

        if (const auto options = Options::parse (arguments); options.wantsHelp)
            showHelp (options);
        else
            run (options);

        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
