#include "tests/plugin/EditorDriver.h"

#include "editor/pages/tutorial/TutorialKeys.h"
#include "support/Environment.h"
#include "tests/plugin/HostLog.h"
#include "tools/host/BuiltFiles.h"
#include "tools/host/DrumLoop.h"
#include "tools/host/LoopPlayer.h"

#include <gtest/gtest.h>

#if JUCE_LINUX

#include <dlfcn.h>

namespace
{
// Places in the editor at scale 1.
constexpr juce::Point<int> attackFader { 188, 260 }, decaySolo { 373, 428 },
    sustainSolo { 547, 428 }, mixKnob { 459, 70 }, resizeCorner { 894, 606 },
    settingsButton { 882, 16 }, exitButton { 887, 16 }, schemeBox { 585, 432 },
    firstScheme { 535, 455 }, pageMargin { 1, 300 };

const juce::Colour lightBackground (250, 250, 247), darkBackground (26, 26, 26),
    darkSchemeForeground (193, 193, 193), darkSchemeAccent (0, 160, 176);

/** One hit of the kick drum, so that a loop is soon over. */
Sound makeShortLoop()
{
    auto loop = makeDrumLoop();
    loop.samples.setSize (2, juce::roundToInt (loop.sampleRate * 0.3), true);
    return loop;
}

/** The output's peak over a loop that began well after this call. */
float measurePeak (const LoopPlayer& player)
{
    const auto wanted = player.getCompletedLoops() + 3;
    EXPECT_TRUE (pumpUntil ([&] { return player.getCompletedLoops() >= wanted; }));
    return player.getPeakOfLastLoop();
}

/** The middle of the tutorial's Next button: no other outline in the accent colour is as wide. */
std::optional<juce::Point<int>> findNextButton (const juce::Image& image)
{
    constexpr int width = 75, height = 20;
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);

    const auto isAccent = [&] (int x, int y)
    { return isAlike (pixels.getPixelColour (x, y), darkSchemeAccent, 4); };

    for (int top = 0, bottom = height - 1; bottom < image.getHeight(); ++top, ++bottom)
    {
        // Both edges, since the screen may be caught with only a part of a frame on it.
        for (int x = 0, run = 0; x < image.getWidth(); ++x)
        {
            if (isAccent (x, top) && isAccent (x, bottom))
                ++run;
            else if (std::exchange (run, 0) == width)
                return juce::Point (x - width / 2, top + height / 2);
        }
    }

    return std::nullopt;
}

bool isLoaded (const juce::File& module)
{
    auto* handle = dlopen (module.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_NOLOAD);

    if (handle != nullptr)
        dlclose (handle);

    return handle != nullptr;
}

/** Two instances, one drawing with OpenGL and playing, each with its tutorial on show. */
void useTwoEditors (const juce::File& file, std::size_t closedFirst)
{
    std::array<HostedPlugin, 2> plugins { HostedPlugin (file), HostedPlugin (file) };
    plugins[0].setParameter ("useOGL", "on");
    plugins[1].setParameter ("useOGL", "off");

#ifdef __SANITIZE_THREAD__
    // The framework's VST2 wrapper races with its OpenGL thread, and no suppression can match a
    // report from a module that was loaded again.
    if (file == builtFiles::getVst2())
        plugins[0].setParameter ("useOGL", "off");
#endif

    const LoopPlayer player (plugins[0], makeShortLoop(), {}, LoopPlayer::Output::none);

    {
        const PluginWindow closedBeforeTheProbeAnswers (plugins[0]);
    }

    std::array<std::optional<EditorDriver>, 2> editors;
    editors[0].emplace (plugins[0]);
    editors[1].emplace (plugins[1]);
    editors[closedFirst].reset();

    editors[1 - closedFirst]->waitUntilSeen ("the tutorial", [] (const juce::Image& image)
                                             { return findNextButton (image).has_value(); });
}
} // namespace

TEST (EditorEndToEnd, ANewUserTakesTheTourAndPlaysThePlugin)
{
    EditorDriver::setTutorialSeen (false);
    HostedPlugin plugin (builtFiles::getVst3());
    const LoopPlayer player (plugin, makeShortLoop(), {}, LoopPlayer::Output::none);
    auto editor = std::make_unique<EditorDriver> (plugin);

    const auto becomes = [&] (const char* identifier, double value) {
        return pumpUntil ([&]
                          { return std::abs (plugin.getPlainValue (identifier) - value) < 0.01; });
    };

    // The tutorial: each of its seven bubbles is in a place of its own.
    std::optional<juce::Point<int>> nextButton;

    for (int step = 1; step <= 7; ++step)
    {
        editor->waitUntilSeen ("step " + juce::String (step),
                               [&, previous = nextButton] (const juce::Image& image)
                               {
                                   nextButton = findNextButton (image);
                                   return nextButton.has_value() && nextButton != previous;
                               });

        editor->capture ("tutorial-" + juce::String (step));
        editor->click (*nextButton);
    }

    editor->waitUntilSeen ("the tutorial end", [] (const juce::Image& image)
                           { return ! findNextButton (image).has_value(); });

    // A fader: one gesture, and less attack in the sound.
    const auto peakBefore = measurePeak (player);
    const HostLog faderLog (plugin.getParameter ("attacklevel"));
    editor->drag (attackFader, attackFader.translated (0, 100));
    ASSERT_TRUE (pumpUntil ([&] { return faderLog.get().ends_with (')'); }));
    EXPECT_EQ (faderLog.get(), "(v)");
    EXPECT_LT (plugin.getPlainValue ("attacklevel"), -12.0);
    EXPECT_LT (measurePeak (player), peakBefore * 0.9f);

    // A typed value.
    editor->waitForChange (juce::Rectangle (4, 4).withCentre (mixKnob.translated (-24, 0)),
                           [&] { editor->doubleClick (mixKnob); });
    editor->type ("37");
    editor->press ("Return");
    ASSERT_TRUE (becomes ("mix", 37.0));

    // One band is solo at a time.
    editor->click (decaySolo);
    ASSERT_TRUE (becomes ("punchsolo", 1.0));
    editor->click (sustainSolo);
    ASSERT_TRUE (becomes ("bodysolo", 1.0));
    ASSERT_TRUE (becomes ("punchsolo", 0.0));

    // Another colour scheme, from the settings page's pop-up.
    editor->waitForColour (pageMargin, darkBackground);
    editor->waitForChange ({ 0, 0, 200, 32 }, [&] { editor->click (settingsButton); });
    editor->waitForChange (juce::Rectangle (4, 4).withCentre (firstScheme),
                           [&] { editor->click (schemeBox); });

    // A menu ignores clicks during its first moments, but never a key.
    editor->moveTo (firstScheme);
    editor->waitForColour (firstScheme, darkSchemeForeground);
    editor->press ("Return");
    ASSERT_TRUE (becomes ("colorscheme", 0.0));
    editor->waitForColour (pageMargin, lightBackground);
    editor->click (exitButton);

    // The resize corner: the host's window follows, in proportion.
    editor->drag (resizeCorner, resizeCorner.translated (225, 153));
    ASSERT_TRUE (becomes ("uiscale", 1.25));
    EXPECT_TRUE (pumpUntil ([&] { return editor->getBounds() == juce::Rectangle (1125, 765); }));
    editor->waitForColour ({ 1123, 400 }, lightBackground);

    // The next window is as this one was left, and the tutorial is on record as seen.
    editor.reset();
    editor = std::make_unique<EditorDriver> (plugin);
    EXPECT_EQ (editor->getBounds(), juce::Rectangle (1125, 765));
    editor->waitForColour (pageMargin, lightBackground);
    editor->capture ("end-to-end");

    const auto settings =
        Environment::ofThisMachine().getProductFolder().getChildFile (".properties");
    EXPECT_TRUE (pumpUntil (
        [&] { return juce::PropertiesFile (settings, {}).getBoolValue (tutorialKeys::seen); }));
}

TEST (EditorEndToEnd, ATipShowsOnHoverBeforeAnyClick)
{
    EditorDriver::setTutorialSeen (true);
    HostedPlugin plugin (builtFiles::getVst3());
    EditorDriver editor (plugin);

    // The tip opens below the pointer and towards the middle of the window, left of this knob.
    editor.waitForChange (juce::Rectangle (40, 8).withPosition (mixKnob.translated (-60, 12)),
                          [&] { editor.moveTo (mixKnob); });
    editor.capture ("tooltip");
}

TEST (EditorEndToEnd, TwoEditorsCloseInEitherOrderAndTheModuleUnloads)
{
    EditorDriver::setTutorialSeen (false);

    for (const auto& file : { builtFiles::getVst2(), builtFiles::getVst3() })
    {
        for (const std::size_t closedFirst : { 0u, 1u })
        {
            SCOPED_TRACE (file.getFileName() + ", first closing " + juce::String (closedFirst));
            useTwoEditors (file, closedFirst);

            // Whatever the module left behind would now call into unmapped memory. The framework's
            // host lets go of a VST3 only as the program ends, so there a crash comes then.
            EXPECT_FALSE (isLoaded (builtFiles::getVst2()));
            pumpPendingMessages();
        }
    }
}

#endif
