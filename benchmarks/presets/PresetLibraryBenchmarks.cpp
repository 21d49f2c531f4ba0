#include "benchmarks/main/Ratio.h"
#include "presets/library/PresetFolder.h"
#include "presets/library/VerdantinePresetManager.h"
#include "tests/helpers/FakePresetOwner.h"
#include "tests/helpers/MessageLoop.h"
#include "tests/helpers/PresetLibraryGenerator.h"
#include "tests/helpers/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <map>
#include <optional>

namespace
{
/** A manager, from its construction until its library is complete. */
struct StartedLibrary
{
    explicit StartedLibrary (const Environment& environment)
        : manager (owner,
                   environment,
                   std::make_unique<Preset::IdValidator> (product::pluginCode),
                   std::make_unique<Preset::IdValidator> (product::pluginCode),
                   std::make_unique<Preset::XxHasher>())
    {
        manager.initialise();

        if (! pumpUntil ([this] { return ! manager.isStartupThreadRunning(); }))
            throw std::runtime_error ("The start-up job did not end");
    }

    FakePresetOwner owner;
    VerdantinePresetManager manager;
};

/** A generated library of the benchmark's size, with a current cache and every tenth preset a
    favourite. */
Environment libraryFor (const benchmark::State& state)
{
    static std::map<int64_t, TemporaryFolder> folders;
    const auto [entry, isNew] = folders.try_emplace (state.range (0));
    auto environment = entry->second.getEnvironment();

    if (isNew)
    {
        generatePresetLibrary (environment.getPresetRoot(), static_cast<int> (state.range (0)));
        const auto presets = StartedLibrary (environment).manager.getAllPresets();
        juce::String favourites;

        for (size_t i = 0; i < presets.size(); i += 10)
            favourites << presets[i]->getHash() << "\r\n";

        environment.getPresetRoot().getChildFile (".favorites").replaceWithText (favourites);
    }

    return environment;
}

/** The least that any scan must do. */
void readAndParse (benchmark::State& state)
{
    const auto files = libraryFor (state).getPresetRoot().findChildFiles (
        juce::File::findFiles, true, Preset::fileWildcard);

    for ([[maybe_unused]] auto _ : state)
        for (const auto& file : files)
            benchmark::DoNotOptimize (juce::JSON::parse (file));
}

/** Listing the preset files alone, each folder known by its identity, as every start does. */
void walk (benchmark::State& state)
{
    const auto root = libraryFor (state).getPresetRoot();
    const std::atomic<bool> neverCancelled { false };

    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize (listPresetFiles (root, neverCancelled));
}

/** A start without a cache: the walk, the reading, the lists and the new cache. */
void scan (benchmark::State& state)
{
    const auto environment = libraryFor (state);

    for ([[maybe_unused]] auto _ : state)
    {
        environment.getPresetRoot().getChildFile (".cache").deleteFile();
        const StartedLibrary library (environment);
    }
}

/** The first start in a process, which also checks the cache against the folder's names. */
void startFromCache (benchmark::State& state)
{
    auto environment = libraryFor (state);
    const auto original = environment.documentsFolder;

    for ([[maybe_unused]] auto _ : state)
    {
        // A process checks each folder only once, so every start finds it under a new name.
        environment.documentsFolder = original.getSiblingFile (juce::Uuid().toString());
        original.moveFileTo (environment.documentsFolder);

        if (StartedLibrary (environment).manager.getScanStatus().presetsFound != 0)
            state.SkipWithError ("The start read preset files");

        environment.documentsFolder.moveFileTo (original);
    }
}

/** With a phrase that every preset has, late in its texts, so that all are sorted and listed. */
void refilter (benchmark::State& state)
{
    StartedLibrary library (libraryFor (state));
    library.manager.setSearchPhrase ("the room");
    library.manager.setSortOrder (SortColumn::Author, true);

    for ([[maybe_unused]] auto _ : state)
        library.manager.applyFilter();
}

/** Over a preset of the library, as the time that the message thread spends: the cache is
    written on a thread of its own. */
void save (benchmark::State& state)
{
    StartedLibrary library (libraryFor (state));
    const auto file = library.manager.getPresetTree().userPresets.back()->getFile();

    for ([[maybe_unused]] auto _ : state)
        if (library.manager.savePreset (file, "Me", {}, "Drums", {}, {}, {}, false).failed())
            state.SkipWithError ("The save failed");

    library.manager.waitForCache();
}

/** The same for the first save after a start, which learns what the library's root hash covers. */
void firstSave (benchmark::State& state)
{
    const auto environment = libraryFor (state);
    std::optional<StartedLibrary> library;

    for ([[maybe_unused]] auto _ : state)
    {
        state.PauseTiming();
        library.reset();
        library.emplace (environment);
        const auto file = library->manager.getPresetTree().userPresets.back()->getFile();
        state.ResumeTiming();

        if (library->manager.savePreset (file, "Me", {}, "Drums", {}, {}, {}, false).failed())
            state.SkipWithError ("The save failed");
    }
}

void withSizes (benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg (1'000)->Arg (10'000)->Unit (benchmark::kMillisecond)->Repetitions (3);
}

/** The CPU time of all threads counts, since the scan has one of its own. */
void onBothSizes (benchmark::internal::Benchmark* benchmark)
{
    withSizes (benchmark->MeasureProcessCPUTime());
}

BENCHMARK (readAndParse)->Apply (onBothSizes);
BENCHMARK (walk)->Apply (onBothSizes);
BENCHMARK (scan)->Apply (onBothSizes);
BENCHMARK (startFromCache)->Apply (onBothSizes);
BENCHMARK (refilter)->Apply (onBothSizes);
BENCHMARK (save)->Apply (withSizes)->UseRealTime();
BENCHMARK (firstSave)->Apply (withSizes)->UseRealTime();

const Ratio ratios[] {
    { "Scan, 10,000 / 1,000 presets", "scan/10000", "scan/1000", Ratio::atMost, 15 },
    { "Walk, 10,000 / 1,000 presets", "walk/10000", "walk/1000", Ratio::atMost, 15 },
    { "Start from the cache, 10,000 / 1,000", "startFromCache/10000", "startFromCache/1000",
      Ratio::atMost, 15 },
    { "Re-filter, 10,000 / 1,000", "refilter/10000", "refilter/1000", Ratio::atMost, 15 },
    { "Save, 10,000 / 1,000", "save/10000", "save/1000", Ratio::atMost, 15 },
    { "Save at 10,000 / one tick of the editor", "save/10000", editorTick, Ratio::atMost, 1 },
    { "First save at 10,000 / one tick of the editor", "firstSave/10000", editorTick, Ratio::atMost,
      1 },
    { "Scan / reading and parsing, 1,000", "scan/1000", "readAndParse/1000", Ratio::atMost, 3 },
    { "Scan / reading and parsing, 10,000", "scan/10000", "readAndParse/10000", Ratio::atMost, 3 },
    { "Start from the cache / scan, 1,000", "startFromCache/1000", "scan/1000", Ratio::atMost, 1 },
    { "Start from the cache / scan, 10,000", "startFromCache/10000", "scan/10000", Ratio::atMost,
      1 },
};
} // namespace
