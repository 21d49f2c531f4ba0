// What it costs a session to open: instances created and prepared, without editors or presets.

#include "benchmarks/main/Ratio.h"
#include "tools/host/BuiltFiles.h"
#include "tools/host/HostedPlugin.h"

#include <benchmark/benchmark.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace
{
constexpr double heapBudgetPerInstance = 2.0e6;

/** Of the whole process, so the host's share of an instance counts too. 0 where it is unknown. */
double getHeapInUse()
{
#ifdef __GLIBC__
    const auto heap = mallinfo2();
    return static_cast<double> (heap.uordblks + heap.hblkhd);
#else
    return 0.0;
#endif
}

void instances (benchmark::State& state, juce::File (*getFile)())
{
    // Keeps the module loaded and the framework started, which a session pays for only once.
    const HostedPlugin resident (getFile());
    const auto description = resident.getInstance().getPluginDescription();
    const auto& setup = resident.getSetup();
    const auto count = state.range (0);

    juce::AudioPluginFormatManager formats;
    formats.addDefaultFormats();
    double heapPerInstance = 0.0;

    for ([[maybe_unused]] const auto iteration : state)
    {
        const auto heapBefore = getHeapInUse();
        std::vector<std::unique_ptr<juce::AudioPluginInstance>> session;
        juce::String error;

        while (std::ssize (session) < count)
        {
            session.push_back (formats.createPluginInstance (description, setup.sampleRate,
                                                             setup.blockSize, error));

            if (session.back() == nullptr)
                return state.SkipWithError (error.toRawUTF8());

            session.back()->prepareToPlay (setup.sampleRate, setup.blockSize);
        }

        state.PauseTiming();
        heapPerInstance =
            std::max (heapPerInstance, (getHeapInUse() - heapBefore) / static_cast<double> (count));
        session.clear();
        state.ResumeTiming();
    }

    state.counters["heap bytes each"] = heapPerInstance;

    if (heapPerInstance >= heapBudgetPerInstance)
        state.SkipWithError ("An instance needs more memory than its budget");
}

void oneAndAHundred (benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg (1)->Arg (100)->Iterations (5)->UseRealTime()->Unit (benchmark::kMillisecond);
}

BENCHMARK_CAPTURE (instances, vst3, builtFiles::getVst3)->Apply (oneAndAHundred);
BENCHMARK_CAPTURE (instances, vst2, builtFiles::getVst2)->Apply (oneAndAHundred);

const std::array ratios {
    Ratio { "100 VST3 instances / one", "instances/vst3/100", "instances/vst3/1" },
    Ratio { "100 VST2 instances / one", "instances/vst2/100", "instances/vst2/1" },
};
} // namespace
