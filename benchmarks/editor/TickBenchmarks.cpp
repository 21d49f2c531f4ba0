/*
 * Compares a tick that repaints only what it changed with one that repaints the whole editor. Both
 * benchmarks share one loop, which plays audio untimed and then times the tick together with its
 * painting. The ratio sets the first time against the second.
 */
#include "benchmarks/main/Ratio.h"
#include "tests/helpers/editor/EditorFixture.h"
#include "tests/helpers/editor/RepaintRecorder.h"

#include <benchmark/benchmark.h>

namespace
{
enum class Repaint
{
    whatChanged,
    everything
};

/** One tick of the main page and the painting that follows, with a drum loop playing. */
void measureTick (benchmark::State& state, Repaint repaint)
{
    constexpr double secondsPerTick = 0.05;

    EditorFixture fixture;
    auto& editor = fixture.open();
    fixture.setParameter ("attacklevel", 6.0f);
    fixture.setParameter ("bodylevel", -9.0f);
    fixture.play (6.0);
    fixture.tick();

    auto picture = fixture.takeSnapshot();
    RepaintRecorder recorder (editor);

    for ([[maybe_unused]] auto iteration : state)
    {
        state.PauseTiming();
        // Gives each tick new audio to show, while keeping the cost of processing it out of the
        // time.
        fixture.play (secondsPerTick);
        state.ResumeTiming();

        fixture.tick();

        // Requested after the tick, so the full repaint comes on top of the same tick work.
        if (repaint == Repaint::everything)
            editor.repaint();

        recorder.paintRequestedAreas (picture);
    }
}

void tick (benchmark::State& state)
{
    measureTick (state, Repaint::whatChanged);
}

void tickWithFullRepaint (benchmark::State& state)
{
    measureTick (state, Repaint::everything);
}

BENCHMARK (tick)->Unit (benchmark::kMicrosecond)->Repetitions (3);
BENCHMARK (tickWithFullRepaint)->Unit (benchmark::kMicrosecond)->Repetitions (3);

const Ratio tickCost { "One tick / a full repaint", "tick", "tickWithFullRepaint", Ratio::atMost,
                       0.2 };
} // namespace
