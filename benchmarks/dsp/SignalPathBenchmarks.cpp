#include "benchmarks/main/Ratio.h"
#include "tests/helpers/PlainModel.h"
#include "tests/helpers/SignalPathRig.h"
#include "tools/host/DrumLoop.h"

#include <benchmark/benchmark.h>

// Every iteration plays the same number of frames, so the times compare as they are.

namespace
{
using Audio = juce::AudioBuffer<float>;

constexpr double sampleRate = 48000.0;
constexpr int framesPerIteration = 96 * 512;

const SignalPathRig::Settings settings { { "attacklevel", 6.0f }, { "punchlevel", -3.0f },
                                         { "roomlevel", -9.0f },  { "linkamt", 50.0f },
                                         { "mix", 80.0f },        { "SDactive", 1.0f },
                                         { "SDthresh", -6.0f } };

Audio drums()
{
    return makeDrumLoop (sampleRate).samples;
}

Audio silence()
{
    return makeAudio (2, framesPerIteration, [] (int) { return 0.0; });
}

/** The largest value in a window is always the one about to leave it. */
Audio fallingRamp()
{
    return makeAudio (2, framesPerIteration,
                      [] (int frame) { return 1.0 - frame / double { framesPerIteration }; });
}

/** Plays drums once, so that the fades are over and every filter is ringing, then `material`. */
template <typename Player>
void measure (benchmark::State& state,
              Player& player,
              const Audio& material,
              int blockSize,
              auto&& beforeBlock)
{
    auto hit = drums();
    player.process (hit, drums());

    Audio work (2, framesPerIteration);
    const auto sidechain = silence();

    for ([[maybe_unused]] const auto iteration : state)
    {
        for (int channel = 0; channel < 2; ++channel)
            work.copyFrom (channel, 0, material, channel, 0, framesPerIteration);

        for (int start = 0; start < framesPerIteration; start += blockSize)
        {
            beforeBlock (start);
            auto block = framesOf (work, start, blockSize);
            player.process (block, sidechain);
        }

        benchmark::ClobberMemory();
    }

    state.counters["per frame"] = { framesPerIteration,
                                    benchmark::Counter::kIsIterationInvariantRate
                                        | benchmark::Counter::kInvert };
}

void plainModel (benchmark::State& state)
{
    PlainModel model (sampleRate);

    for (const auto& [identifier, value] : settings)
        model.settings.at (identifier) = value;

    measure (state, model, drums(), 512, [] (int) {});
}

void engine (benchmark::State& state, Audio (*material)(), int blockSize)
{
    SignalPathRig rig (sampleRate, settings);
    measure (state, rig.path, material(), blockSize, [] (int) {});
}

/** Every continuous parameter moves all the time, so nothing that glides comes to rest. */
void engineUnderAutomation (benchmark::State& state)
{
    SignalPathRig rig (sampleRate, settings);

    measure (state, rig.path, drums(), 512,
             [&rig] (int start)
             {
                 for (const auto& parameter : rig.parameters)
                     if (! parameter->isDiscrete())
                         parameter->setValue (start % 2048 < 1024 ? 0.4f : 0.7f);
             });
}

void repeat (benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit (benchmark::kMillisecond)->MinTime (0.15)->Repetitions (5);
}

BENCHMARK (plainModel)->Apply (repeat);
BENCHMARK_CAPTURE (engine, drums, drums, 512)->Apply (repeat);
BENCHMARK_CAPTURE (engine, shortBlocks, drums, 32)->Apply (repeat);
BENCHMARK_CAPTURE (engine, silence, silence, 512)->Apply (repeat);
BENCHMARK_CAPTURE (engine, fallingRamp, fallingRamp, 512)->Apply (repeat);
BENCHMARK (engineUnderAutomation)->Apply (repeat);

const std::array ratios {
    Ratio { "Plain model / engine", "plainModel", "engine/drums", Ratio::atLeast, 4.0 },
    Ratio { "Blocks of 32 / blocks of 512", "engine/shortBlocks", "engine/drums", Ratio::atMost,
            1.5 },
    Ratio { "Silence after a hit / drums", "engine/silence", "engine/drums", Ratio::atMost, 1.5 },
    Ratio { "Falling ramp / drums", "engine/fallingRamp", "engine/drums", Ratio::atMost, 1.5 },
    Ratio { "Every fader moving / none", "engineUnderAutomation", "engine/drums" },
};
} // namespace
