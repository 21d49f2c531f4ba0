/*
 * Delays a signal by the length of a ring buffer that is allocated in prepare(), which must come
 * first. remember() only records a block, while delay() also replaces it with older sound;
 * takeBacklog() then hands out what is still held. All three walk the ring through
 * forEachStretch() and share `position`, which marks the oldest sample between calls.
 */
#include "processor/BypassDelay.h"

#include <algorithm>
#include <utility>

void BypassDelay::prepare (int numChannels, int delayInSamples)
{
    ring.setSize (numChannels, std::max (0, delayInSamples));
    ring.clear();
    backlog.setSize (ring.getNumChannels(), ring.getNumSamples());
    position = 0;
    hasBacklog = false;
}

template <typename Visitor>
void BypassDelay::forEachStretch (const juce::AudioBuffer<float>& block,
                                  int start,
                                  Visitor visit) noexcept
{
    const auto length = ring.getNumSamples();
    const auto numChannels = std::min (ring.getNumChannels(), block.getNumChannels());

    // With a length of 5, a position of 3 and 4 samples to go, the stretches are 2 and 2, and the
    // position ends at 2. A ring of length 0 must not enter the loop, since `start` would never
    // advance.
    while (length > 0 && start < block.getNumSamples())
    {
        const auto count = std::min (block.getNumSamples() - start, length - position);

        for (int channel = 0; channel < numChannels; ++channel)
            visit (channel, start, count, ring.getWritePointer (channel, position));

        start += count;
        position = position + count < length ? position + count : 0;
    }
}

void BypassDelay::remember (const juce::AudioBuffer<float>& block) noexcept
{
    // Of a block longer than the ring, only the end is copied, as the rest would be overwritten
    // anyway.
    forEachStretch (block, std::max (0, block.getNumSamples() - ring.getNumSamples()),
                    [&block] (int channel, int start, int count, float* held)
                    { std::copy_n (block.getReadPointer (channel, start), count, held); });
}

void BypassDelay::delay (juce::AudioBuffer<float>& block) noexcept
{
    if (ring.getNumSamples() == 0)
        return;

    hasBacklog = true;

    for (auto channel = ring.getNumChannels(); channel < block.getNumChannels(); ++channel)
        block.clear (channel, 0, block.getNumSamples());

    // Swapping reads and writes in one pass. With a silent ring of 3, the block 1 2 3 4 becomes 0
    // 0 0 1, because the second stretch gets back what the first put in.
    forEachStretch (
        block, 0,
        [&block] (int channel, int start, int count, float* held)
        { std::swap_ranges (held, held + count, block.getWritePointer (channel, start)); });
}

juce::AudioBuffer<float>* BypassDelay::takeBacklog() noexcept
{
    if (! std::exchange (hasBacklog, false))
        return nullptr;

    // One whole turn of the ring, which leaves the position where it was.
    forEachStretch (backlog, 0,
                    [this] (int channel, int start, int count, const float* held)
                    { backlog.copyFrom (channel, start, held, count); });
    return &backlog;
}
