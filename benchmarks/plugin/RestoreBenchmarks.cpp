// What a host's chunk costs to restore when it is full of members that the plug-in has no use for,
// or of the instance's own properties, or of entities in them.

#include "benchmarks/main/Ratio.h"
#include "support/Json.h"
#include "tools/host/BuiltFiles.h"
#include "tools/host/HostedPlugin.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string_view>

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

/** A short name for each number, so that as many values as possible fit into the properties. */
juce::String nameOf (juce::int64 number)
{
    static constexpr std::string_view digits =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const auto base = static_cast<juce::int64> (digits.size());
    juce::String name;

    do
        name = juce::String::charToString (digits[static_cast<size_t> (number % base)]) + name;
    while ((number /= base) > 0);

    return name;
}

/** A chunk whose properties hold this many values, written as tightly as the format allows. */
juce::MemoryBlock makeChunkWithProperties (juce::int64 values)
{
    juce::MemoryOutputStream properties;
    properties << "<properties>";

    for (juce::int64 index = 0; index < values; ++index)
        properties << "<VALUE name=\"" << nameOf (index) << "\"val=\"\"/>";

    properties << "</properties>";

    juce::MemoryOutputStream chunk;
    chunk << R"({ "processor_state": { "plugin_id": "pl7x" }, "prop": )"
          << juce::JSON::toString (properties.toString()) << " }";
    return chunk.getMemoryBlock();
}

/** Restores the chunk at each iteration, timing each restore divided by the count. */
void restoreEach (benchmark::State& state,
                  HostedPlugin& plugin,
                  const juce::MemoryBlock& chunk,
                  juce::int64 count)
{
    for ([[maybe_unused]] const auto iteration : state)
    {
        const auto start = std::chrono::steady_clock::now();
        plugin.setChunk (chunk);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime (elapsed.count() / static_cast<double> (count));
    }
}

/** Each restore's time divided by the number of values in it. */
void restorePropertyValues (benchmark::State& state)
{
    HostedPlugin plugin (builtFiles::getVst3());
    const auto values = state.range (0);
    restoreEach (state, plugin, makeChunkWithProperties (values), values);

    const auto lastKey = "\"" + nameOf (values - 1) + "\"";

    if (! JsonDocument::parse (plugin.getChunk())
              .getProperty ("prop")
              .toString()
              .contains (lastKey))
        state.SkipWithError ("The properties were not restored");
}

// 42,000 values are about all that fit into the longest properties read.
BENCHMARK (restorePropertyValues)
    ->Arg (3'000)
    ->Arg (30'000)
    ->Arg (42'000)
    ->Iterations (5)
    ->UseManualTime()
    ->Unit (benchmark::kNanosecond);

// Linear time gives 1; the framework's restore gave about 10.
const Ratio restoreEachValue { "Restoring 30,000 values in the properties / 3,000, per value",
                               "restorePropertyValues/30000", "restorePropertyValues/3000",
                               Ratio::atMost, 2 };

/** Each restore's time divided by the number of entities in its properties: the framework
    writes one for each character outside ASCII. */
void restorePropertyEntities (benchmark::State& state)
{
    HostedPlugin plugin (builtFiles::getVst3());
    const auto entities = state.range (0);
    const auto value = juce::String::repeatedString ("&#1046;", static_cast<int> (entities));
    const auto properties = R"(<properties><VALUE name="a" val=")" + value + R"("/></properties>)";
    const auto text = R"({ "processor_state": { "plugin_id": "pl7x" }, "prop": )"
                      + juce::JSON::toString (properties) + " }";
    restoreEach (state, plugin, { text.toRawUTF8(), text.getNumBytesAsUTF8() }, entities);

    if (! JsonDocument::parse (plugin.getChunk()).getProperty ("prop").toString().contains (value))
        state.SkipWithError ("The properties were not restored");
}

// 140,000 entities are about all that fit into the longest properties read.
BENCHMARK (restorePropertyEntities)
    ->Arg (14'000)
    ->Arg (140'000)
    ->Iterations (5)
    ->UseManualTime()
    ->Unit (benchmark::kNanosecond);

// Linear time gives 1.
const Ratio restoreEachEntity { "Restoring 140,000 entities in the properties / 14,000, per entity",
                                "restorePropertyEntities/140000", "restorePropertyEntities/14000",
                                Ratio::atMost, 2 };
} // namespace
