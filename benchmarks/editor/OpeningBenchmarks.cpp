#include "benchmarks/main/Ratio.h"
#include "tests/helpers/editor/EditorFixture.h"

#include <benchmark/benchmark.h>

namespace
{
/** From the host's request until the main page has been painted. Closing is not counted. */
void openEditor (benchmark::State& state)
{
    EditorFixture fixture;

    // Only a process's first editor loads the fonts.
    fixture.open();

    for ([[maybe_unused]] auto iteration : state)
    {
        state.PauseTiming();
        fixture.close();
        state.ResumeTiming();

        fixture.open();
        benchmark::DoNotOptimize (fixture.takeSnapshot());
    }
}

/** The yardstick: an open editor painting itself whole. */
void paintOpenEditor (benchmark::State& state)
{
    EditorFixture fixture;
    fixture.open();

    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize (fixture.takeSnapshot());
}

BENCHMARK (openEditor)->Unit (benchmark::kMillisecond);
BENCHMARK (paintOpenEditor)->Unit (benchmark::kMillisecond);

const Ratio opening { "Opening the editor / painting it whole", "openEditor", "paintOpenEditor" };
} // namespace
