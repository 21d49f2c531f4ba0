#pragma once

#include "tests/helpers/Audio.h"
#include "tests/helpers/PlainModel.h"
#include "tools/host/DrumLoop.h"

#include <benchmark/benchmark.h>

/** What the engine and the built plug-in are both timed on, and the plain model that they are
    timed against. Every iteration plays the same number of frames, so the times compare as they
   are.
*/
namespace workload
{
using Audio = juce::AudioBuffer<float>;

inline constexpr double sampleRate = 48000.0;
inline constexpr int framesPerIteration = 96 * 512;

inline const std::map<std::string, float> settings {
    { "attacklevel", 6.0f }, { "punchlevel", -3.0f }, { "roomlevel", -9.0f }, { "linkamt", 50.0f },
    { "mix", 80.0f },        { "SDactive", 1.0f },    { "SDthresh", -6.0f }
};

inline Audio drums()
{
    return makeDrumLoop (sampleRate).samples;
}

inline Audio silence()
{
    return makeAudio (2, framesPerIteration, [] (int) { return 0.0; });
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

inline void plainModel (benchmark::State& state)
{
    PlainModel model (sampleRate);

    for (const auto& [identifier, value] : settings)
        model.settings.at (identifier) = value;

    measure (state, model, drums(), 512, [] (int) {});
}

inline void repeat (benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit (benchmark::kMillisecond)->MinTime (0.15)->Repetitions (5);
}
} // namespace workload
