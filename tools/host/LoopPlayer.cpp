/*
 * Feeds the sound and its sidechain through the plug-in block by block and tracks the peak of each
 * pass. Either the device's callback pulls the blocks through a resampler, or a thread of its own
 * plays them at the pace of the clock; both end in playSome(), the one place that moves the
 * position. Only one of the two ever runs, so block, position and peak need no lock, and just the
 * two atomics are read from outside.
 */
#include "tools/host/LoopPlayer.h"

LoopPlayer::LoopPlayer (HostedPlugin& pluginToPlay, Sound loop, Sound sidechainLoop, Output output)
    : plugin (pluginToPlay),
      sound (std::move (loop)),
      sidechain (std::move (sidechainLoop))
{
    plugin.getInstance().setNonRealtime (false);
    plugin.prepare ({ .sampleRate = sound.sampleRate });

    const auto& setup = plugin.getSetup();
    block.setSize (setup.mainChannels + setup.sidechainChannels, setup.blockSize);

    // Starting comes last, since either way of playing uses the prepared plug-in and the sized
    // block at once.
    if (output == Output::none || ! startSoundDevice())
        unheardThread = std::jthread ([this] (const std::stop_token& stop) { playUnheard (stop); });
}

// The thread is declared last, so it is stopped and joined before the members that it uses are
// destroyed.
LoopPlayer::~LoopPlayer()
{
    if (devices != nullptr)
        devices->removeAudioCallback (&devicePlayer);

    devicePlayer.setSource (nullptr);
}

bool LoopPlayer::startSoundDevice()
{
    devices = std::make_unique<juce::AudioDeviceManager>();
    const auto error = devices->initialiseWithDefaultDevices (0, plugin.getSetup().mainChannels);
    auto* device = devices->getCurrentAudioDevice();

    if (error.isNotEmpty() || device == nullptr)
        return false;

    // Frames of the sound per frame of the device: 44100 Hz on a 48000 Hz device gives 0.91875.
    resampler.setResamplingRatio (sound.sampleRate / device->getCurrentSampleRate());
    devicePlayer.setSource (&resampler);
    devices->addAudioCallback (&devicePlayer);
    return true;
}

void LoopPlayer::getNextAudioBlock (const juce::AudioSourceChannelInfo& request)
{
    const auto channels =
        std::min (request.buffer->getNumChannels(), plugin.getSetup().mainChannels);

    // playSome() leaves the block as long as what it played, so that is the step. A request for
    // 1200 frames takes 512, 512 and 176, or more turns if the sound ends in between.
    for (int done = 0; done < request.numSamples; done += block.getNumSamples())
    {
        playSome (request.numSamples - done);

        for (int channel = 0; channel < channels; ++channel)
            request.buffer->copyFrom (channel, request.startSample + done, block, channel, 0,
                                      block.getNumSamples());
    }
}

void LoopPlayer::playUnheard (const std::stop_token& stop)
{
    const auto start = std::chrono::steady_clock::now();
    std::chrono::duration<double> played {};

    while (! stop.stop_requested())
    {
        playSome (plugin.getSetup().blockSize);
        played += std::chrono::duration<double> (block.getNumSamples() / sound.sampleRate);
        // Waiting for a time counted from the start, not for a block's length, keeps small delays
        // from adding up.
        std::this_thread::sleep_until (start + played);
    }
}

void LoopPlayer::playSome (int maximumFrames)
{
    const auto& setup = plugin.getSetup();
    const auto length = sound.samples.getNumSamples();
    const auto frames = std::min ({ maximumFrames, setup.blockSize, length - position });

    // The last argument keeps the memory, so nothing is allocated here on the audio thread; the
    // constructor has already made room for the longest block.
    block.setSize (block.getNumChannels(), frames, false, false, true);
    sound.copyTo (block, 0, setup.mainChannels, position);
    // Read at the sound's position, so the sidechain starts over with the sound, whatever its own
    // length.
    sidechain.copyTo (block, setup.mainChannels, setup.sidechainChannels, position);
    plugin.process (block);

    for (int channel = 0; channel < setup.mainChannels; ++channel)
        peak = std::max (peak, block.getMagnitude (channel, 0, frames));

    position = (position + frames) % length;

    if (position == 0)
    {
        // The peak is stored before the count goes up, so whoever sees a new count does not read
        // the peak of an earlier pass.
        peakOfLastLoop = std::exchange (peak, 0.0f);
        ++completedLoops;
    }
}
