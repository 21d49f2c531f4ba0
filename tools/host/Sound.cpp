#include "tools/host/Sound.h"

#include "support/AtomicFile.h"
#include "tools/host/HostError.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace
{
// A stereo floating-point WAV file of this length stays well inside the format's 32-bit sizes.
constexpr juce::int64 maximumFrames = 1 << 28;
constexpr juce::Range<double> sampleRates { 1000.0, 1.0e6 };
} // namespace

Sound Sound::read (const juce::File& file)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    const std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));
    const auto refuse = [&] (const char* reason)
    { return HostError ("Cannot read " + file.getFullPathName() + ": " + reason); };

    if (! file.existsAsFile())
        throw refuse ("there is no such file");

    if (reader == nullptr || ! sampleRates.contains (reader->sampleRate))
        throw refuse ("it is not a WAV or AIFF file");

    if (reader->numChannels != 1 && reader->numChannels != 2)
        throw refuse ("it is neither mono nor stereo");

    if (reader->lengthInSamples <= 0 || reader->lengthInSamples > maximumFrames)
        throw refuse ("it is empty or too long");

    const auto frames = static_cast<int> (reader->lengthInSamples);
    Sound sound { { static_cast<int> (reader->numChannels), frames }, reader->sampleRate };

    if (! reader->read (&sound.samples, 0, frames, 0, true, true))
        throw refuse ("it is damaged");

    return sound;
}

void Sound::write (const juce::File& file) const
{
    juce::MemoryBlock bytes;

    {
        auto stream = std::make_unique<juce::MemoryOutputStream> (bytes, false);
        const std::unique_ptr<juce::AudioFormatWriter> writer (
            juce::WavAudioFormat().createWriterFor (
                stream.release(), sampleRate, static_cast<unsigned> (samples.getNumChannels()), 32,
                {}, 0));

        if (writer == nullptr
            || ! writer->writeFromAudioSampleBuffer (samples, 0, samples.getNumSamples()))
            throw HostError ("Cannot encode " + file.getFullPathName());
    }

    if (const auto result = writeAtomically (file, bytes.getData(), bytes.getSize());
        result.failed())
        throw HostError ("Cannot write " + file.getFullPathName() + ": "
                         + result.getErrorMessage());
}

void Sound::copyTo (juce::AudioBuffer<float>& block,
                    int firstChannel,
                    int channels,
                    int position) const
{
    const auto frames = juce::Range<int>::withStartAndLength (position, block.getNumSamples())
                            .getIntersectionWith ({ 0, samples.getNumSamples() });

    for (int channel = 0; channel < channels; ++channel)
    {
        block.clear (firstChannel + channel, 0, block.getNumSamples());

        if (! frames.isEmpty())
            block.copyFrom (firstChannel + channel, frames.getStart() - position, samples,
                            channel % samples.getNumChannels(), frames.getStart(),
                            frames.getLength());
    }
}
