#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Keeps a bypassed plug-in as late as a working one, so that the track stays in time.

    Every block goes through `remember` or `delay`; the first bypassed block thus carries on from
    the last processed one. All but `prepare` run on the audio thread and never allocate.
*/
class BypassDelay
{
public:
    /** Empties the delay. Not while the audio thread is using it. */
    void prepare (int numChannels, int delayInSamples);

    /** Takes in a block that is about to be processed. Copies at most the delay's length. */
    void remember (const juce::AudioBuffer<float>& block) noexcept;

    /** Delays a block in place, and silences any channel that it was not prepared for. */
    void delay (juce::AudioBuffer<float>& block) noexcept;

    /** A copy of the bypassed input that has not come out yet, good until the next call; null
        unless a block was delayed since the last one. Processing that takes over needs it, or it
        would begin with the end of what it heard before the bypass. */
    [[nodiscard]] juce::AudioBuffer<float>* takeBacklog() noexcept;

private:
    /** Visits the block from `start` on, in stretches that don't wrap around the ring. */
    template <typename Visitor>
    void forEachStretch (const juce::AudioBuffer<float>& block, int start, Visitor visit) noexcept;

    juce::AudioBuffer<float> ring, backlog;
    int position = 0;
    bool hasBacklog = false;
};
