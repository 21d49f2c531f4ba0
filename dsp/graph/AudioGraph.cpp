/*
 * Cuts a host's block into chunks and runs them through the nodes in turn: the inputs are written,
 * the output node pulls the pass through all that lies upstream, and the result is read back. Two
 * positions outlive the block, one in the port buffers and one in the parameter block, so a
 * parameter block may span several host blocks. Display updates come from a timer or straight
 * after a block, and share a lock with preparation and release.
 */
#include "dsp/graph/AudioGraph.h"

#include <algorithm>

namespace vtn
{
namespace
{
using PositionInfo = juce::AudioPlayHead::PositionInfo;

void advance (PositionInfo& position, std::size_t numSamples, int sampleRate, bool hostTimeToo)
{
    if (numSamples == 0 || sampleRate <= 0)
        return;

    constexpr double minutesPerSecond = 1.0 / 60.0;
    constexpr std::uint64_t nanosecondsPerSecond = 1'000'000'000;
    const auto samples = static_cast<double> (numSamples);
    const auto period = 1.0 / sampleRate;

    if (const auto time = position.getTimeInSamples())
        position.setTimeInSamples (*time + static_cast<std::int64_t> (numSamples));

    if (const auto time = position.getTimeInSeconds())
        position.setTimeInSeconds (*time + samples * period);

    if (const auto beats = position.getPpqPosition(), bpm = position.getBpm(); beats && bpm)
        position.setPpqPosition (*beats + samples * *bpm * minutesPerSecond * period);

    if (const auto time = position.getHostTimeNs(); time && hostTimeToo)
        position.setHostTimeNs (
            *time + numSamples * nanosecondsPerSecond / static_cast<std::uint64_t> (sampleRate));
}
} // namespace

AudioGraph::AudioGraph (const Options& graphOptions) : options (graphOptions)
{
    // Both lengths limit the chunk and serve as divisors in `processChunks`, so neither may be
    // zero.
    jassert (options.bufferLength > 0 && options.parameterBlockLength > 0);
    startTimerHz (uiFramesPerSecond);
}

AudioGraph::~AudioGraph()
{
    stopTimer();
}

void AudioGraph::prepare (std::vector<float> sampleRates, float sampleRate)
{
    ringPosition = blockPosition = 0;
    passCounter = 0;

    // Waits for a dispatch under way, then makes later ones skip until the walk has ended or
    // thrown.
    const juce::SpinLock::ScopedLockType lock (dispatchLock);
    output.prepare ({ std::move (sampleRates), sampleRate, options.bufferLength });
}

void AudioGraph::releaseResources()
{
    const juce::SpinLock::ScopedLockType lock (dispatchLock);
    output.releaseResources();
}

void AudioGraph::process (const Block& block)
{
    if (block.reset)
        output.reset (options.bufferLength);

    if (output.isPrepared())
        processChunks (block);
    else
        for (auto* channel : block.output)
            std::fill_n (channel, block.numSamples, 0.0f);

    if (block.dispatchUiNow)
        dispatchUi();
}

void AudioGraph::processChunks (const Block& block)
{
    for (std::size_t done = 0; done < block.numSamples;)
    {
        // Starts afresh from the block's own position for each chunk, so rounding errors do not
        // add up.
        auto position = block.position != nullptr ? *block.position : PositionInfo();
        advance (position, done, block.sampleRate, options.propagateHostTime);

        // With a buffer of 256, a parameter block of 96 and host blocks of 200, the first block
        // gives chunks of 96, 96 and 8. The next starts with 56, where the buffer ends.
        const Chunk chunk { .sampleRate = static_cast<float> (block.sampleRate),
                            .offset = ringPosition,
                            .numFrames = std::min ({ options.bufferLength - ringPosition,
                                                     options.parameterBlockLength - blockPosition,
                                                     block.numSamples - done }),
                            .position = &position,
                            .passId = passCounter++,
                            .parameterBlockStart = blockPosition == 0 };

        // An input that nothing is connected to was never prepared, and has no buffer.
        if (mainInput.isPrepared())
            mainInput.write (chunk, block.input, done);

        if (options.hasSidechain && sidechainInput.isPrepared())
            sidechainInput.write (chunk, block.sidechain, done);

        // The input chunk has been copied by now, so the result may overwrite it where both share
        // memory.
        output.process (chunk);
        output.read (chunk, block.output, done);

        ringPosition = (ringPosition + chunk.numFrames) % options.bufferLength;
        blockPosition = (blockPosition + chunk.numFrames) % options.parameterBlockLength;
        done += chunk.numFrames;
    }
}

void AudioGraph::timerCallback()
{
    const juce::ScopedNoDenormals noDenormals;
    dispatchUi();
}

void AudioGraph::dispatchUi()
{
    // Taken before the lock, so a skipped dispatch leaves a gap. Nodes compare numbers for
    // equality alone, and a gap does no harm.
    const auto frameId = frameCounter.fetch_add (1, std::memory_order_relaxed);

    if (const juce::SpinLock::ScopedTryLockType lock (dispatchLock); lock.isLocked())
        output.updateUi (frameId);
}
} // namespace vtn
