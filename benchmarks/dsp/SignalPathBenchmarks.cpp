/*
 * Times the engine's signal path on several materials, in two block sizes and under automation,
 * next to the plain model. Each engine case builds its own rig and hands it to the workload's
 * measure, which drives it block by block over the same number of frames. The ratios at the end
 * pick out the times by benchmark name.
 */
#include "benchmarks/main/AudioWorkload.h"
#include "benchmarks/main/Ratio.h"
#include "tests/helpers/SignalPathRig.h"

namespace
{
using namespace workload;

/** The largest value in a window is always the one about to leave it. */
Audio fallingRamp()
{
    // The braced double keeps the division from being an integer one: frame 24576 of 49152 gives
    // 0.5, where integers would give 1.0 throughout.
    return makeAudio (2, framesPerIteration,
                      [] (int frame) { return 1.0 - frame / double { framesPerIteration }; });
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
                 // Starts 0 and 512 set 0.4, 1024 and 1536 set 0.7, so the target flips every
                 // second block.
                 for (const auto& parameter : rig.parameters)
                     if (! parameter->isDiscrete())
                         parameter->setValue (start % 2048 < 1024 ? 0.4f : 0.7f);
             });
}

BENCHMARK (plainModel)->Apply (repeat);
BENCHMARK_CAPTURE (engine, drums, drums, 512)->Apply (repeat);
// This makes 1536 calls per iteration instead of 96.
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
