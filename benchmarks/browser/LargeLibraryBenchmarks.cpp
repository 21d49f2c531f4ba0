#include "benchmarks/main/Ratio.h"
#include "browser/bar/VerdantinePresetList.h"
#include "tests/helpers/PresetLibraryGenerator.h"
#include "tests/helpers/editor/EditorFixture.h"

#include <benchmark/benchmark.h>

namespace
{
/** An open editor on as many presets as the benchmark's argument says. */
struct Browser
{
    explicit Browser (const benchmark::State& state)
        : fixture ({ .prepare = [&] (Environment& environment) {
              generatePresetLibrary (environment.getPresetRoot(),
                                     static_cast<int> (state.range (0)));
          } })
    {
        fixture.open();
    }

    /** Alternates between most of the library and an eighth of it. */
    void refilter()
    {
        isNarrow = ! isNarrow;
        fixture.getProcessor().getPresetManager().setSearchPhrase (isNarrow ? "snare" : "e");
    }

    EditorFixture fixture;
    bool isNarrow = false;
};

/** Measures the step, and not what it takes to get ready for it. */
void measure (benchmark::State& state, const auto& getReady, const auto& step)
{
    for ([[maybe_unused]] auto iteration : state)
    {
        state.PauseTiming();
        getReady();
        state.ResumeTiming();
        step();
    }
}

/** From the host's request until the main page has been painted. */
void openEditorOn (benchmark::State& state)
{
    Browser browser (state);

    measure (
        state, [&] { browser.fixture.close(); },
        [&]
        {
            browser.fixture.open();
            benchmark::DoNotOptimize (browser.fixture.takeSnapshot());
        });
}

/** The manager's work alone. */
void refilter (benchmark::State& state)
{
    Browser browser (state);
    browser.fixture.close();

    for ([[maybe_unused]] auto iteration : state)
        browser.refilter();
}

/** What the library page adds to that: its rows, chips, tiles and indicators brought up to date. */
void showResults (benchmark::State& state)
{
    Browser browser (state);
    auto& editor = browser.fixture.getEditor();
    clickButton (editor, "Library");

    // The message loop would paint as well, so the page is told directly to catch up.
    measure (
        state, [&] { browser.refilter(); }, [&] { editor.getCurrentPage()->pageShown (editor); });
}

/** Painting the whole page after that, which does not depend on the number of results. */
void paintResults (benchmark::State& state)
{
    Browser browser (state);
    auto& editor = browser.fixture.getEditor();
    clickButton (editor, "Library");

    measure (
        state,
        [&]
        {
            browser.refilter();
            editor.getCurrentPage()->pageShown (editor);
        },
        [&] { benchmark::DoNotOptimize (browser.fixture.takeSnapshot()); });
}

/** A save from the library page, until the page shows the new preset. */
void saveOnLibraryPage (benchmark::State& state)
{
    Browser browser (state);
    auto& editor = browser.fixture.getEditor();
    auto& manager = browser.fixture.getProcessor().getPresetManager();
    clickButton (editor, "Library");
    const auto file = manager.getPresetTree().userPresets.back()->getFile();

    measure (
        state, [&] { manager.waitForCache(); },
        [&]
        {
            if (manager.savePreset (file, "Me", {}, "Drums", {}, {}, {}, false).failed())
                state.SkipWithError ("The save failed");

            editor.getCurrentPage()->pageShown (editor);
        });
}

void closeMenu()
{
    juce::PopupMenu::dismissAllActiveMenus();
    pumpPendingMessages();
}

void openMenu (benchmark::State& state)
{
    const Browser browser (state);
    auto& nameField = findShown<VerdantinePresetList> (browser.fixture.getEditor());

    measure (state, closeMenu, [&] { pressAndRelease (nameField, {}, {}); });
}

/** From the open menu into "All", which lists every preset. */
void openLongestSubmenu (benchmark::State& state)
{
    const Browser browser (state);
    auto& nameField = findShown<VerdantinePresetList> (browser.fixture.getEditor());
    const auto press = [] (int key)
    { juce::Component::getCurrentlyModalComponent()->keyPressed (juce::KeyPress (key)); };

    measure (
        state,
        [&]
        {
            closeMenu();
            pressAndRelease (nameField, {}, {});
            press (juce::KeyPress::downKey);
        },
        [&] { press (juce::KeyPress::rightKey); });
}

/** A fixed number of iterations, since finding one would write and scan the library many times. */
template <int iterations>
void onBothLibraries (benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg (100)->Arg (10'000)->Iterations (iterations)->Unit (benchmark::kMillisecond);
}

BENCHMARK (openEditorOn)->Apply (onBothLibraries<20>);
BENCHMARK (refilter)->Apply (onBothLibraries<100>);
BENCHMARK (showResults)->Apply (onBothLibraries<100>);
BENCHMARK (saveOnLibraryPage)->Apply (onBothLibraries<20>)->UseRealTime();
BENCHMARK (paintResults)->Apply (onBothLibraries<20>);
BENCHMARK (openMenu)->Apply (onBothLibraries<10>);
BENCHMARK (openLongestSubmenu)->Apply (onBothLibraries<5>);

const Ratio opening { "Opening the editor, 10,000 / 100 presets", "openEditorOn/10000",
                      "openEditorOn/100", Ratio::atMost, 2 };
const Ratio showingMany { "Showing / filtering 10,000 presets", "showResults/10000",
                          "refilter/10000", Ratio::atMost, 1 };
const Ratio showingFew { "Showing / filtering 100 presets", "showResults/100", "refilter/100" };
const Ratio saving { "Saving on the library page with 10,000 presets / one tick of the editor",
                     "saveOnLibraryPage/10000", editorTick, Ratio::atMost, 1 };
} // namespace
