/*
 * Synthesises the loop hit by hit: each marked step of each pattern adds its sound into one
 * cleared stereo buffer, and only the finished sum is scaled to its peak. Overlapping hits simply
 * add up, so no level is final before that last step. One generator with a fixed seed runs through
 * all hits in order, so a changed pattern also changes the noise of the hits after it.
 */
#include "tools/host/DrumLoop.h"

#include <array>
#include <numbers>
#include <string_view>

namespace
{
constexpr double secondsPerStep = 0.15; // sixteenths at 100 beats a minute
constexpr int steps = 32;
constexpr double ringSeconds = 1.0;
constexpr float peakLevel = 0.5f;

/** A falling tone, a burst of noise, and the room's longer and quieter noise after it. */
struct Drum
{
    std::string_view pattern;
    double tone, startHertz, endHertz, toneSeconds;
    double noise, noiseSeconds, room;
};

constexpr std::array kit {
    Drum { "x.....x...x.....x.....x..x..x...", 1.0, 160.0, 48.0, 0.13, 0.15, 0.004, 0.01 },
    Drum { "....x.......x.......x.......x..x", 0.45, 260.0, 180.0, 0.05, 0.45, 0.045, 0.05 },
    Drum { "x.x.x.x.x.x.x.xxx.x.x.x.x.x.x.x.", 0.0, 0.0, 0.0, 1.0, 0.14, 0.014, 0.004 },
};

/** A hit that rings past the end comes round to the start, so the loop has no seam. */
void addHit (Sound& loop, const Drum& drum, int start, juce::Random& random)
{
    constexpr double sweepSeconds = 0.02;
    constexpr double roomSeconds = 0.16;
    const auto white = [&] { return 2.0 * random.nextDouble() - 1.0; };
    double phase = 0.0;

    for (int frame = 0; frame < static_cast<int> (ringSeconds * loop.sampleRate); ++frame)
    {
        // Falls from 1 at the first frame to 1/e, about 0.37, after the given seconds.
        const auto decay = [&] (double seconds)
        { return std::exp (-frame / (seconds * loop.sampleRate)); };

        // The pitch changes from frame to frame, so the phase is summed up; working it out from
        // the frame number would make it jump.
        const auto hertz = std::lerp (drum.endHertz, drum.startHertz, decay (sweepSeconds));
        phase += 2.0 * std::numbers::pi * hertz / loop.sampleRate;

        const auto direct = drum.tone * decay (drum.toneSeconds) * std::sin (phase)
                            + drum.noise * decay (drum.noiseSeconds) * white();

        // Both channels share the direct sound, but each draws its own noise for the room, which
        // makes only the room stereo.
        for (int channel = 0; channel < loop.samples.getNumChannels(); ++channel)
            loop.samples.addSample (
                channel, (start + frame) % loop.samples.getNumSamples(),
                static_cast<float> (direct + drum.room * decay (roomSeconds) * white()));
    }
}
} // namespace

Sound makeDrumLoop (double sampleRate)
{
    // Whole frames per step keep hits and loop length on one grid: at 48000 Hz a step has 7200
    // frames and the loop 230400, or 4.8 seconds.
    const auto framesPerStep = juce::roundToInt (secondsPerStep * sampleRate);
    Sound loop { { 2, steps * framesPerStep }, sampleRate };
    loop.samples.clear();
    juce::Random random (1);

    for (const auto& drum : kit)
        for (int step = 0; step < steps; ++step)
            if (drum.pattern.at (static_cast<size_t> (step)) == 'x')
                addHit (loop, drum, step * framesPerStep, random);

    loop.samples.applyGain (peakLevel
                            / loop.samples.getMagnitude (0, loop.samples.getNumSamples()));
    return loop;
}
