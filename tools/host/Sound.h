#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Mono or stereo audio, whole in memory. Failures throw HostError. */
struct Sound
{
    juce::AudioBuffer<float> samples;
    double sampleRate = 48000.0;

    /** Reads a WAV or AIFF file. */
    [[nodiscard]] static Sound read (const juce::File& file);

    /** Writes a floating-point WAV file, whole or not at all. */
    void write (const juce::File& file) const;

    /** Fills `channels` channels of a block, starting at `firstChannel`, from the frames at
        `position` onwards. Mono goes to every channel; before and after the sound is silence. */
    void
    copyTo (juce::AudioBuffer<float>& block, int firstChannel, int channels, int position) const;
};
