/*
 * Streams a sound through the plug-in block by block, processing in place, and gathers what comes
 * out, moved back by the latency. Each pass fills the main channels and then the sidechain, and
 * both share one position that starts below zero, so the plug-in first hears a second of silence.
 */
#include "tools/host/Render.h"

Sound render (HostedPlugin& plugin, const Sound& input, const Sound& sidechain)
{
    constexpr double preRollSeconds = 1.0;

    // A mono sound plays on both channels of the one layout that both formats have.
    plugin.getInstance().setNonRealtime (true);
    plugin.prepare ({ .sampleRate = input.sampleRate });

    const auto& setup = plugin.getSetup();
    // Read only after prepare(), since a plug-in may set its latency there.
    const auto latency = plugin.getInstance().getLatencySamples();
    const auto length = input.samples.getNumSamples();

    Sound output { { input.samples.getNumChannels(), length }, input.sampleRate };
    juce::AudioBuffer<float> block (setup.mainChannels + setup.sidechainChannels, setup.blockSize);

    // Runs past the input's end by the latency, or the last frames would stay inside the plug-in.
    for (auto position = -juce::roundToInt (preRollSeconds * input.sampleRate);
         position < length + latency; position += setup.blockSize)
    {
        input.copyTo (block, 0, setup.mainChannels, position);
        sidechain.copyTo (block, setup.mainChannels, setup.sidechainChannels, position);
        plugin.process (block);

        // With a latency of 100 and blocks of 512, the block at position 0 starts at output frame
        // -100: its frames 100 to 511 become output frames 0 to 411.
        const auto start = position - latency;
        const auto frames = juce::Range<int>::withStartAndLength (start, setup.blockSize)
                                .getIntersectionWith ({ 0, length });

        for (int channel = 0; channel < output.samples.getNumChannels(); ++channel)
            if (! frames.isEmpty())
                output.samples.copyFrom (channel, frames.getStart(), block, channel,
                                         frames.getStart() - start, frames.getLength());
    }

    return output;
}
