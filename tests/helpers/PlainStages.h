/*
 * Delays, weighs, limits and measures a signal one sample at a time. The classes keep their state
 * between calls, so next or push has to be called once for each sample, in order. Gains are linear
 * inside and become dB in the meters and the gain history.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <numbers>
#include <utility>
#include <vector>

/** The stages of `PlainModel`, each for one channel. */
namespace plain
{
// Leaves a thousandth of the distance after about 1440 samples, whatever the sample rate.
constexpr float fadeCoefficient = 0.0047855647f;

/** What the settings ask for. */
struct Targets
{
    float inputGain = 0, outputGain = 0, dry = 0, wet = 0, sidechain = 0;
    float linkOwn = 0, linkOther = 0, separation = 0, thresholdGain = 0;
    std::array<float, 4> portionGain {};
    bool limiterOn = false;
};

inline float gainOf (float decibels)
{
    // The factor is log2 (10) / 20, so 20 dB gives a gain of 10.
    return std::exp2 (decibels * 0.1660964f);
}

inline float decibelsOf (float gain)
{
    return gain > 6.309576e-8f ? 20.0f * std::log10 (gain) : -144.0f;
}

inline float poleOf (float seconds, float fs)
{
    return std::exp (-2.2f / (seconds * fs));
}

inline float rampTowards (float value, float target, float step)
{
    return value < target ? std::min (value + step, target) : std::max (value - step, target);
}

template <std::size_t size>
std::array<double, size> softmax (std::array<double, size> values)
{
    // With the largest taken off, no exponent is above 0, so large values cannot overflow: two
    // values of 1000 give 0.5 each.
    const auto largest = std::ranges::max (values);
    auto total = 0.0;

    for (const auto value : values)
        total += std::exp (value - largest);

    const auto logTotal = std::log (total);

    for (auto& value : values)
        value = std::exp (value - largest - logTotal);

    return values;
}

class FadeInDelay
{
public:
    explicit FadeInDelay (std::size_t length) : line (length) {}

    float next (float x)
    {
        // The value taken out was put in one line length ago: with a length of 3, the fourth call
        // returns the first input. The fade in starts with that same call.
        std::swap (x, line[count % line.size()]);
        const auto target = ++count > line.size() ? 1.0f : 0.0f;
        fade += (target - fade) * fadeCoefficient;

        if (std::abs (fade - target) < 0.0001f)
            fade = target;

        return x * fade;
    }

private:
    std::vector<float> line;
    std::size_t count = 0;
    float fade = 0.0f;
};

class Separator
{
public:
    Separator (float sampleRate, std::size_t lookAhead) : fs (sampleRate), window (lookAhead)
    {
        for (std::size_t j = 0; j < 4; ++j)
        {
            const auto l = std::log (attackTime[j] / releaseTime[j]);
            normalisation[j] =
                std::exp2 (0.1660964f * l * (-0.692472f - 0.075386f * l) + 0.030021925f);
        }
    }

    /** Returns the gain for this sample. */
    float next (float detector, float separation, const std::array<float, 4>& gains)
    {
        const auto e = largestInWindow (std::abs (detector));
        std::array<float, 4> v {};

        for (std::size_t j = 0; j < 4; ++j)
        {
            // The further the envelopes are from the input, the faster they move: an r of 1 gives
            // an a of -0.44, a very large one nearly -2.2. The small additions keep the divisions
            // finite in silence.
            const auto r = std::max ({ 1.0f, e / (y[j] + 0.00001f), z[j] / (e + 0.00001f) });
            const auto a = -2.2f * r / (r + 4.0f);

            // z follows the input at the release time, with an extra tenth of the gap when the
            // input is above it. It has to move first, because y follows the new z.
            z[j] = e + (z[j] - e) * series (a / (releaseTime[j] * fs));
            z[j] = z[j] + 0.1f * (std::max (e, z[j]) - z[j]);
            y[j] = z[j] + (y[j] - z[j]) * series (a / (attackTime[j] * fs));
            v[j] = (y[j] + 0.000000001f) * normalisation[j];
        }

        // The division keeps the balance of the envelopes and drops their loudness: four equal
        // ones give 0.5 each. The tiny addition above keeps the length from being 0 in silence.
        const auto length = std::sqrt (v[0] * v[0] + v[1] * v[1] + v[2] * v[2] + v[3] * v[3]);
        const std::array<double, 4> u { v[0] / length, v[1] / length, v[2] / length,
                                        v[3] / length };
        const double s = separation, h = separation * 0.35714287f;

        // q shares the weight among the first, the second and the rest, and p splits the rest
        // between the last two. The weights add up to 1; a separation of 0 gives 1/3, 1/3, 1/6 and
        // 1/6.
        const auto p = softmax<2> ({ h * u[2], h * u[3] });
        const auto q = softmax<3> ({ s * u[0], s * u[1], s * u[2] });
        const std::array weights { q[0], q[1], q[2] * p[0], q[2] * p[1] };
        auto gain = 0.0f;

        for (std::size_t j = 0; j < 4; ++j)
            gain += static_cast<float> (weights[j]) * gains[j];

        return gain;
    }

private:
    static constexpr std::array attackTime { 0.0007207812f, 0.001471203f, 0.004365512f,
                                             0.112554856f };
    static constexpr std::array releaseTime { 0.39999998f, 0.40000004f, 0.5386407f, 0.54711723f };

    static float series (float t)
    {
        // The series of exp up to the fifth power, which is close because t is small: at 48000 Hz
        // it stays between -0.064 and 0.
        return 1.0f + t + t * t * (0.5f + t / 6.0f + t * t * (1.0f / 24.0f + t / 120.0f));
    }

    /** Searches the window only when its largest value has just left it. */
    float largestInWindow (float x)
    {
        const auto leaving = std::exchange (window[position], x);
        position = (position + 1) % window.size();

        if (x >= largest)
            largest = x;
        else if (leaving == largest)
            largest = std::ranges::max (window);

        return largest;
    }

    float fs;
    std::vector<float> window;
    std::size_t position = 0;
    float largest = 0.0f;
    std::array<float, 4> z {}, y {}, normalisation {};
};

class Limiter
{
public:
    explicit Limiter (float fs)
        : highPassPole (std::exp (-std::numbers::pi_v<float> * 50.0f / fs)),
          rmsPole (poleOf (0.1f, fs))
    {
    }

    float next (float x, float thresholdGain)
    {
        // Scaled so that the threshold lies at 1. The RMS part can only raise the level above the
        // size of p, so the result does not exceed 1 / thresholdGain, such as 0.25 for a gain of
        // 4.
        const auto p = thresholdGain * x;
        h = p - previous + highPassPole * h;
        previous = p;
        power = h * h + (power - h * h) * rmsPole;

        const auto rms = rmsWeight * std::sqrt (power);
        const auto level = std::sqrt (p * p + rms * rms);
        return level > 1.0f ? x / level : x;
    }

private:
    float highPassPole, rmsPole, rmsWeight = gainOf (-6.0f);
    float previous = 0.0f, h = 0.0f, power = 0.0f;
};

/** A peak and an RMS meter. They show the level of the sample before. */
class Meters
{
public:
    explicit Meters (float fs) : peakPole (poleOf (0.3f, fs)), rmsPole (poleOf (1.0f, fs)) {}

    void next (float x)
    {
        shownPeak = decibelsOf (peak);
        shownRms = decibelsOf (std::sqrt (power));
        peak = std::max (std::abs (x), peak * peakPole);
        power = x * x + rmsPole * (power - x * x);
    }

    float shownPeak = -144.0f, shownRms = -144.0f;

private:
    float peakPole, rmsPole, peak = 0.0f, power = 0.0f;
};

class GainHistory
{
public:
    void push (float gain)
    {
        // A range is stored when the next 256 samples begin, so the very first call stores the
        // starting one, 0 dB. One entry leaves for each that comes, which keeps their number at
        // 1024.
        if (count++ % 256 == 0)
        {
            entries.pop_front();
            entries.emplace_back (decibelsOf (smallest), decibelsOf (largest));
            smallest = largest = gain;
        }

        smallest = std::min (smallest, gain);
        largest = std::max (largest, gain);
    }

    std::deque<std::pair<float, float>> entries { 1024, { 0.0f, 0.0f } };

private:
    std::size_t count = 0;
    float smallest = 1.0f, largest = 1.0f;
};
} // namespace plain
