/*
 * Loads audio files into memory, writes them back as floating-point WAV, and hands out block-sized
 * pieces for processing. Reading goes through a stream that remembers short reads, so a truncated
 * file is refused instead of being padded with silence. Writing builds the entire file in memory
 * before the disk is touched. Problems with a file surface as HostError, while copyTo() treats
 * positions outside the sound as ordinary silence.
 */
#include "tools/host/Sound.h"

#include "support/AtomicFile.h"
#include "tools/host/HostError.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace
{
// A stereo floating-point WAV file of this length stays well inside the format's 32-bit sizes.
constexpr juce::int64 maximumFrames = 1 << 28;
// The upper end is excluded, as juce::Range is half-open: 1000 Hz passes, 1 MHz does not.
constexpr juce::Range<double> sampleRates { 1000.0, 1.0e6 };

/** A file that tells when it had less to give than was asked of it, since the readers make up
    whatever a damaged file lacks with silence. */
class WatchedFileStream final : public juce::InputStream
{
public:
    explicit WatchedFileStream (const juce::File& file) : stream (file) {}

    /** From now on, only the audio is read, which must all be there. */
    void startWatching() noexcept { cameUpShort = false; }
    [[nodiscard]] bool hasComeUpShort() const noexcept { return cameUpShort; }

    int read (void* destination, int bytes) override
    {
        const auto got = stream.read (destination, bytes);
        // Stays set once a read falls short, so a later full read cannot hide the gap.
        cameUpShort = cameUpShort || got < bytes;
        return got;
    }

    juce::int64 getTotalLength() override { return stream.getTotalLength(); }
    bool isExhausted() override { return stream.isExhausted(); }
    juce::int64 getPosition() override { return stream.getPosition(); }
    bool setPosition (juce::int64 position) override { return stream.setPosition (position); }

private:
    juce::FileInputStream stream;
    bool cameUpShort = false;
};
} // namespace

Sound Sound::read (const juce::File& file)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    const auto refuse = [&] (const char* reason)
    { return HostError ("Cannot read " + file.getFullPathName() + ": " + reason); };

    if (! file.existsAsFile())
        throw refuse ("there is no such file");

    auto watched = std::make_unique<WatchedFileStream> (file);
    // The reader takes over the stream, so this reference is good only while the reader lives. If
    // no reader is made, the stream is gone too, and the check below throws before it is used.
    auto& stream = *watched;
    const std::unique_ptr<juce::AudioFormatReader> reader (
        formats.createReaderFor (std::move (watched)));

    if (reader == nullptr || ! sampleRates.contains (reader->sampleRate))
        throw refuse ("it is not a WAV or AIFF file");

    if (reader->numChannels != 1 && reader->numChannels != 2)
        throw refuse ("it is neither mono nor stereo");

    // The upper limit also keeps the cast to int below from overflowing.
    if (reader->lengthInSamples <= 0 || reader->lengthInSamples > maximumFrames)
        throw refuse ("it is empty or too long");

    const auto frames = static_cast<int> (reader->lengthInSamples);
    Sound sound { { static_cast<int> (reader->numChannels), frames }, reader->sampleRate };

    // Must come after the reader is made: looking for a format and parsing headers may run into
    // the end of an intact file, which says nothing about the audio.
    stream.startWatching();

    // The reader's own result is not enough, because it can report success for frames it filled
    // with silence.
    if (! reader->read (&sound.samples, 0, frames, 0, true, true) || stream.hasComeUpShort())
        throw refuse ("it is damaged: it holds less audio than its header says");

    return sound;
}

void Sound::write (const juce::File& file) const
{
    // The framework's writer leaves out what a WAV file of floats has: the format chunk's extension
    // size, and the fact chunk with the number of frames.
    constexpr juce::uint16 floatingPoint = 3;
    constexpr juce::uint16 bytesPerSample = 4;
    const auto channels = static_cast<juce::uint16> (samples.getNumChannels());
    const auto frames = static_cast<juce::uint32> (samples.getNumSamples());
    const auto rate = static_cast<juce::uint32> (juce::roundToInt (sampleRate));
    const auto frameBytes = static_cast<juce::uint16> (channels * bytesPerSample);
    // The size of the audio alone: 48000 stereo frames of 8 bytes each give 384000.
    const auto dataBytes = frames * frameBytes;

    juce::MemoryOutputStream bytes;
    bytes.write ("RIFF", 4);
    // Counts everything after this field: the "WAVE" tag, then the format, fact and data chunks,
    // each with its 8-byte header. For 384000 bytes of audio that is 4 + 26 + 12 + 384008 =
    // 384050.
    bytes.writeInt (static_cast<int> (4 + (8 + 18) + (8 + 4) + (8 + dataBytes)));
    bytes.write ("WAVEfmt ", 8);
    bytes.writeInt (18);
    bytes.writeShort (static_cast<short> (floatingPoint));
    bytes.writeShort (static_cast<short> (channels));
    bytes.writeInt (static_cast<int> (rate));
    bytes.writeInt (static_cast<int> (rate * frameBytes));
    bytes.writeShort (static_cast<short> (frameBytes));
    bytes.writeShort (static_cast<short> (bytesPerSample * 8));
    // The extension size, zero as no extension follows; it is what makes the chunk 18 bytes long
    // instead of 16.
    bytes.writeShort (0);
    bytes.write ("fact", 4);
    bytes.writeInt (4);
    // Frames, not single samples: stereo does not double it.
    bytes.writeInt (static_cast<int> (frames));
    bytes.write ("data", 4);
    bytes.writeInt (static_cast<int> (dataBytes));

    // WAV interleaves the channels, while the buffer keeps each apart, so the frame loop has to be
    // the outer one.
    for (int frame = 0; frame < samples.getNumSamples(); ++frame)
        for (int channel = 0; channel < samples.getNumChannels(); ++channel)
            bytes.writeFloat (samples.getSample (channel, frame));

    if (const auto result = writeAtomically (file, bytes.getData(), bytes.getDataSize());
        result.failed())
        throw HostError ("Cannot write " + file.getFullPathName() + ": "
                         + result.getErrorMessage());
}

void Sound::copyTo (juce::AudioBuffer<float>& block,
                    int firstChannel,
                    int channels,
                    int position) const
{
    // The part of the sound that falls within this block. At position -100 with a block of 512, it
    // is frames 0 to 411, which land at offset 100 in the block.
    const auto frames = juce::Range<int>::withStartAndLength (position, block.getNumSamples())
                            .getIntersectionWith ({ 0, samples.getNumSamples() });

    for (int channel = 0; channel < channels; ++channel)
    {
        // The block still holds the previous pass's output, so it is cleared even where the sound
        // covers only a part.
        block.clear (firstChannel + channel, 0, block.getNumSamples());

        // Also guards the remainder below: a default Sound has no channels, and dividing by zero
        // is avoided because its range is empty. With one channel the remainder is always 0, which
        // spreads mono.
        if (! frames.isEmpty())
            block.copyFrom (firstChannel + channel, frames.getStart() - position, samples,
                            channel % samples.getNumChannels(), frames.getStart(),
                            frames.getLength());
    }
}
