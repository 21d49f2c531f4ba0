// The built files must keep the engine's lead, with a host and a format's wrapper in between.

#include "benchmarks/main/AudioWorkload.h"
#include "benchmarks/main/Ratio.h"
#include "tools/host/BuiltFiles.h"
#include "tools/host/HostedPlugin.h"

namespace
{
using namespace workload;

// Gives a hosted plug-in the same process call as the plain model, so that the workload's measure
// can drive either one. The parameters are set before the plug-in is prepared.
class PluginPlayer
{
public:
    explicit PluginPlayer (const juce::File& file) : plugin (file)
    {
        for (const auto& [identifier, value] : settings)
            plugin.setParameter (identifier, juce::String (value));

        plugin.prepare ({ .sampleRate = sampleRate, .blockSize = blockSize });
    }

    /** The workload's sidechain is switched off, so silence of our own stands in for it. */
    void process (Audio& main, const Audio& /*sidechain*/)
    {
        // The warm-up hands over the whole drum loop at once, which must be split to respect the
        // prepared block size. The timed calls bring 512 frames, so they pass through once.
        for (int start = 0; start < main.getNumSamples(); start += blockSize)
        {
            const std::array channels { main.getWritePointer (0, start),
                                        main.getWritePointer (1, start), key.getWritePointer (0),
                                        key.getWritePointer (1) };
            // Refers to the four channels without copying, so the plug-in works directly on the
            // caller's audio. With 1000 frames, the blocks would be 512 and 488.
            Audio block (channels.data(), channels.size(),
                         std::min (blockSize, main.getNumSamples() - start));
            plugin.process (block);
        }
    }

    static constexpr int blockSize = 512;

private:
    HostedPlugin plugin;
    Audio key = silence();
};

void built (benchmark::State& state, juce::File (*getFile)())
{
    PluginPlayer player (getFile());
    measure (state, player, drums(), PluginPlayer::blockSize, [] (int) {});
}

BENCHMARK (plainModel)->Apply (repeat);
BENCHMARK_CAPTURE (built, vst3, builtFiles::getVst3)->Apply (repeat);
BENCHMARK_CAPTURE (built, vst2, builtFiles::getVst2)->Apply (repeat);

// At least 4 means that the plug-in may take a quarter of the plain model's time: 8 ms against 2
// ms just passes.
const std::array ratios {
    Ratio { "Plain model / built VST3", "plainModel", "built/vst3", Ratio::atLeast, 4.0 },
    Ratio { "Plain model / built VST2", "plainModel", "built/vst2", Ratio::atLeast, 4.0 },
};
} // namespace
