#pragma once

#include "tools/host/HostedPlugin.h"
#include "tools/host/Sound.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <thread>

/** Loops a sound through a plug-in in real time for as long as it lives: on the default sound
    device, or unheard on a thread of its own. Message thread. */
class LoopPlayer : private juce::AudioSource
{
public:
    enum class Output
    {
        soundDeviceIfAny,
        none
    };

    LoopPlayer (HostedPlugin& pluginToPlay, Sound loop, Sound sidechainLoop, Output output);
    ~LoopPlayer() override;

    [[nodiscard]] bool hasSoundDevice() const noexcept { return ! unheardThread.joinable(); }

    /** How often the sound has played to its end, and the output's peak during the last time. */
    [[nodiscard]] int getCompletedLoops() const noexcept { return completedLoops; }
    [[nodiscard]] float getPeakOfLastLoop() const noexcept { return peakOfLastLoop; }

private:
    void prepareToPlay (int, double) override {}
    void releaseResources() override {}
    void getNextAudioBlock (const juce::AudioSourceChannelInfo& request) override;

    [[nodiscard]] bool startSoundDevice();
    void playUnheard (const std::stop_token& stop);

    /** Plays at most that many frames into `block`, never past the end of the sound. */
    void playSome (int maximumFrames);

    HostedPlugin& plugin;
    const Sound sound;
    const Sound sidechain;

    juce::AudioBuffer<float> block;
    int position = 0;
    float peak = 0.0f;
    std::atomic<float> peakOfLastLoop = 0.0f;
    std::atomic<int> completedLoops = 0;

    juce::ResamplingAudioSource resampler { this, false };
    juce::AudioSourcePlayer devicePlayer;
    std::unique_ptr<juce::AudioDeviceManager> devices;
    std::jthread unheardThread;
};
