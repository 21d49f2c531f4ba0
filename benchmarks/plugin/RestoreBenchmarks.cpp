// What a host's chunk costs to restore when it is full of members that the plug-in has no use for.

#include "benchmarks/main/Ratio.h"
#include "tools/host/BuiltFiles.h"
#include "tools/host/HostedPlugin.h"

#include <benchmark/benchmark.h>

namespace
{
juce::MemoryBlock makeChunk (juce::int64 unknownMembers)
{
    juce::MemoryOutputStream chunk;
    chunk << R"({ "processor_state": { "plugin_id": "pl7x", )";

    for (juce::int64 index = 0; index < unknownMembers; ++index)
        chunk << "\"unknown" << index << "\": 0, ";

    chunk << R"("attacklevel": 6.0 } })";
    return chunk.getMemoryBlock();
}

void restoreUnknownMembers (benchmark::State& state)
{
    HostedPlugin plugin (builtFiles::getVst3());
    const auto chunk = makeChunk (state.range (0));

    for ([[maybe_unused]] const auto iteration : state)
    {
        state.PauseTiming();
        plugin.setParameter ("attacklevel", "1");
        state.ResumeTiming();
        plugin.setChunk (chunk);
    }

    if (std::abs (plugin.getPlainValue ("attacklevel") - 6.0) > 1.0e-3)
        state.SkipWithError ("The chunk was not restored");
}

BENCHMARK (restoreUnknownMembers)
    ->Arg (50'000)
    ->Arg (400'000)
    ->Iterations (3)
    ->Unit (benchmark::kMillisecond);

// Linear time gives 8; the framework's parser alone gave about 64.
const Ratio linearRestore { "Restoring 400,000 unknown members / 50,000",
                            "restoreUnknownMembers/400000", "restoreUnknownMembers/50000",
                            Ratio::atMost, 16 };
} // namespace
