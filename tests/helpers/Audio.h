#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** A buffer whose every channel holds `sampleAt (frame)`. */
template <typename Function>
[[nodiscard]] juce::AudioBuffer<float> makeAudio (int numChannels, int numFrames, Function sampleAt)
{
    juce::AudioBuffer<float> audio (numChannels, numFrames);

    for (int channel = 0; channel < numChannels; ++channel)
        for (int frame = 0; frame < numFrames; ++frame)
            audio.setSample (channel, frame, static_cast<float> (sampleAt (frame)));

    return audio;
}

/** Some frames of a buffer, not copied. */
[[nodiscard]] inline juce::AudioBuffer<float>
framesOf (juce::AudioBuffer<float>& audio, int start, int numFrames)
{
    return { audio.getArrayOfWritePointers(), audio.getNumChannels(), start, numFrames };
}

/** The energy of the difference relative to that of `expected`, in dB. It is not a number, and so
    fails every comparison, if a sample is none or both are silent.
*/
[[nodiscard]] inline double errorInDecibels (const juce::AudioBuffer<float>& actual,
                                             const juce::AudioBuffer<float>& expected)
{
    double error = 0.0, signal = 0.0;

    for (int channel = 0; channel < expected.getNumChannels(); ++channel)
    {
        for (int frame = 0; frame < expected.getNumSamples(); ++frame)
        {
            const double wanted = expected.getSample (channel, frame);
            error += juce::square (actual.getSample (channel, frame) - wanted);
            signal += juce::square (wanted);
        }
    }

    return 10.0 * std::log10 (error / signal);
}
