/*
 * Passes the audio of each port through unchanged and measures a delayed, combined copy of it into
 * that port's display. Displays are made once in the constructor and survive a release, so
 * pointers to them stay valid. Algorithms and delay lines exist between preparation and release,
 * and match the displays by index.
 */
#include "dsp/meters/AudioMeter.h"

namespace vtn
{
AudioMeter::AudioMeter (const char* nameOfKind,
                        const juce::String& nodeName,
                        const Options& options,
                        std::shared_ptr<MeterParameters> parameters)
    : NamedNode (nameOfKind, nodeName, options.numPorts, options.numPorts, std::move (parameters)),
      delaySamples (options.delaySamples)
{
    for (int port = 0; port < options.numPorts; ++port)
        displays.push_back (std::make_unique<DisplayPair> (options.displayCapacity,
                                                           options.displayDecimation, 0.0f));
}

const DisplayChannelDB*
AudioMeter::getDisplayChannel (int display, int band, int channel) const noexcept
{
    // Display 1 with band 2 means port 3; the sum must stay below the number of ports.
    const auto port = static_cast<std::size_t> (display) + static_cast<std::size_t> (band);
    jassert (port < displays.size());
    return &(*displays[port])[static_cast<std::size_t> (channel)];
}

ParameterPage AudioMeter::createParameterPage (VerdantineContext& context)
{
    return getAdapter().createParameterPage (context);
}

void AudioMeter::prepareAlgorithm (const Preparation& preparation)
{
    ports.clear();

    // Made here because a constructor cannot call the derived class's `createAlgorithm`.
    while (ports.size() < displays.size())
        ports.push_back ({ createAlgorithm(), DelayLine (delaySamples) });

    scratch.resize (preparation.bufferLength);
    preparedCombine = channelCombine;
    // `createAlgorithm` is given no rate, so the algorithms learn it before their first reset.
    setSampleRate (preparation.sampleRate);
    resetAlgorithm();
}

void AudioMeter::resetAlgorithm()
{
    for (auto& port : ports)
        port.algorithm->reset();

    for (auto& display : displays)
    {
        display->left.reset();
        display->right.reset();
    }
}

void AudioMeter::releaseAlgorithm()
{
    ports.clear();
    scratch = std::vector<Frame>();
}

void AudioMeter::processBlock (const Chunk& chunk)
{
    if (chunk.parameterBlockStart)
        refreshDisplayParameters();

    // The rate may change between chunks without a new preparation.
    if (chunk.sampleRate != sampleRate)
        setSampleRate (chunk.sampleRate);

    for (std::size_t index = 0; index < ports.size(); ++index)
    {
        auto& port = ports[index];
        const auto frames = chunk.of (getInput (index).getBuffer());

        std::ranges::copy (frames, chunk.of (getOutput (index).buffer).begin());
        // All ports share `scratch`, so this port must be measured before the next one overwrites
        // it.
        port.algorithm->process (delayAndCombine (frames, port.delay), *displays[index]);
    }
}

void AudioMeter::refreshDisplayParameters()
{
    getAdapter().fillDisplayParameters (displays);
}

void AudioMeter::setSampleRate (float newSampleRate)
{
    sampleRate = newSampleRate;

    for (auto& port : ports)
        port.algorithm->setSampleRate (sampleRate);
}

std::span<const Frame> AudioMeter::delayAndCombine (std::span<const Frame> frames, DelayLine& delay)
{
    // With nothing to delay or combine, the input itself is measured and no copy is made.
    if (delaySamples == 0 && preparedCombine == applyIdentity)
        return frames;

    // Fits because a chunk is never longer than the buffer length that sized `scratch`.
    const auto measured = std::span (scratch).first (frames.size());
    delay.process (frames, measured);
    // Runs in place after the delay, so the delay line holds frames that are not yet combined.
    std::ranges::transform (measured, measured.begin(), preparedCombine);
    return measured;
}
} // namespace vtn
