/*
 * Processes stereo audio sample by sample with the stages of the plain namespace. process turns
 * the settings into targets once in 1024 samples, and State::next moves the values in Stages
 * towards them and runs both channels. startChunk decides, at least every 128 samples, whether the
 * model runs and whether it is still fading. getReadings copies what the meters and histories hold
 * by then.
 */
#include "tests/helpers/PlainModel.h"

#include "tests/helpers/PlainStages.h"

using namespace plain;

namespace
{
const std::array<std::string, 4> portionNames { "attack", "punch", "body", "room" };
constexpr int chunkLength = 128, parameterBlockLength = 1024;

Targets readTargets (const std::map<std::string, float>& settings)
{
    const auto on = [&] (const std::string& id) { return settings.at (id) >= 0.5f; };
    const auto mix = settings.at ("mix") * 0.01f;
    // The squares of the pair add up to 1: a setting of 0 gives 1 and 0, and 100 gives a quarter
    // of pi, so 0.7071 for both.
    const auto angle = static_cast<float> (settings.at ("linkamt") * std::numbers::pi / 400.0);

    Targets targets;
    targets.inputGain = on ("active") ? gainOf (settings.at ("inputlevel")) : 1.0f;
    targets.outputGain = on ("active") ? gainOf (settings.at ("outputlevel")) : 1.0f;
    // With delta on, the wet signal is subtracted from the dry one, which leaves their difference:
    // a mix of 100 gives 1 and -1 instead of 0 and 1.
    targets.dry = ! on ("active") ? 1.0f : on ("delta") ? mix : 1.0f - mix;
    targets.wet = ! on ("active") ? 0.0f : on ("delta") ? -mix : mix;
    targets.sidechain = on ("sidechain") ? 1.0f : 0.0f;
    targets.linkOwn = std::cos (angle);
    targets.linkOther = std::sin (angle);
    targets.limiterOn = on ("SDactive");
    // The sign is turned round because the limiter multiplies its detector by this gain and limits
    // at 1: -12 dB becomes a gain of about 4.
    targets.thresholdGain = gainOf (-settings.at ("SDthresh"));
    targets.separation = settings.at ("separation") * 1.3f;

    const auto anySolo =
        on ("attacksolo") || on ("punchsolo") || on ("bodysolo") || on ("roomsolo");

    for (std::size_t j = 0; j < 4; ++j)
    {
        const auto& name = portionNames[j];
        // Any solo replaces the level settings: soloed portions play at 0 dB, the others at -144
        // dB. Mute wins over solo, and a portion that is not active stays at 0 dB unless silenced.
        const auto base = on (name + "active") && ! anySolo ? settings.at (name + "level") : 0.0f;
        const auto silenced = on (name + "mute") || (anySolo && ! on (name + "solo"));
        targets.portionGain[j] = gainOf (base + (silenced ? -144.0f : 0.0f));
    }

    return targets;
}

/** Everything that a preparation makes anew. */
struct Stages
{
    explicit Stages (float rate) : fs (rate) {}

    void jumpToTargets (const Targets& t)
    {
        inputGain = t.inputGain;
        outputGain = t.outputGain;
        linkOwn = t.linkOwn;
        linkOther = t.linkOther;
        portionGain = t.portionGain;
        separation = t.separation;
        jumpMixesToTargets (t);
    }

    void jumpMixesToTargets (const Targets& t)
    {
        dry = t.dry;
        wet = t.wet;
        fromMain = 1.0f - t.sidechain;
        fromSidechain = t.sidechain;
    }

    // Takes one sample's step. The input and output gains move in a straight line, a change of 1
    // taking 10 ms; the others close a fixed share of the remaining distance.
    void moveTowards (const Targets& t)
    {
        inputGain = rampTowards (inputGain, t.inputGain, 100.0f / fs);
        outputGain = rampTowards (outputGain, t.outputGain, 100.0f / fs);
        dry += (t.dry - dry) * k;
        wet += (t.wet - wet) * k;
        fromMain += (1.0f - t.sidechain - fromMain) * k;
        fromSidechain += (t.sidechain - fromSidechain) * k;
        linkOwn += (t.linkOwn - linkOwn) * fadeCoefficient;
        linkOther += (t.linkOther - linkOther) * fadeCoefficient;
        separation += (t.separation - separation) * k;

        for (std::size_t j = 0; j < 4; ++j)
            portionGain[j] += (t.portionGain[j] - portionGain[j]) * k;

        if (t.limiterOn)
            thresholdGain += (t.thresholdGain - thresholdGain) * k;
    }

    float fs;
    float k = 1.0f - std::exp (-std::numbers::ln10_v<float> / (0.01f * fs));
    // Rounded up, so 48000 Hz gives 145 samples, and no positive rate gives an empty delay line,
    // which FadeInDelay could not index.
    std::size_t lookAhead = static_cast<std::size_t> (std::ceil (fs * 0.0030136986f));

    float inputGain = 0, outputGain = 0, dry = 0, wet = 0, fromMain = 0, fromSidechain = 0;
    float linkOwn = 0, linkOther = 0, separation = 0, thresholdGain = 0;
    std::array<float, 4> portionGain {};

    struct Channel
    {
        Channel (float rate, std::size_t delay)
            : dryLine (delay),
              wetLine (delay),
              separator (rate, delay),
              limiter (rate),
              input (rate),
              output (rate)
        {
        }

        FadeInDelay dryLine, wetLine;
        Separator separator;
        Limiter limiter;
        Meters input, output;
    };

    std::array<Channel, 2> channels { Channel (fs, lookAhead), Channel (fs, lookAhead) };
};
} // namespace

struct PlainModel::State
{
    explicit State (double rate) : stages (static_cast<float> (rate)) {}

    /** All effects are prepared together, so one level stands for all their fades. */
    void startChunk()
    {
        // This follows running as it was before the call, so the chunk that starts the model still
        // aims at 0, and the fade in begins with the next chunk.
        levelTarget = running ? 1.0f : 0.0f;
        fading = ! running || 1.0f - level > 0.001f;

        // After a restart the old level has to run down first, which takes about 1440 samples from
        // 1. The values can then jump without being heard.
        if (! running && level <= 0.001f)
        {
            running = true;
            stages.jumpToTargets (targets);
        }
    }

    Stereo next (Stereo main, Stereo sidechain)
    {
        if (fading)
            level += (levelTarget - level) * fadeCoefficient;

        if (! running)
            return {};

        // The level is a factor at several steps, so the sound fades faster than the level does:
        // the dry path takes it four times, the wet path five. Once startChunk ends the fade, the
        // factor is exactly 1.
        const auto fade = fading ? level : 1.0f;
        auto& s = stages;
        s.moveTowards (targets);

        Stereo input, detector, output;

        for (std::size_t c = 0; c < 2; ++c)
        {
            input[c] = main[c] * s.inputGain * fade;
            detector[c] = (input[c] * s.fromMain + sidechain[c] * s.fromSidechain) * fade;
        }

        for (std::size_t c = 0; c < 2; ++c)
        {
            auto& channel = s.channels[c];
            const auto linked = (s.linkOwn * detector[c] + s.linkOther * detector[1 - c]) * fade;
            const auto gain = channel.separator.next (linked, s.separation, s.portionGain);
            // The separator gets the detector at once but the audio leaves its delay later, so the
            // gain can move before an attack arrives. The dry line is as long, which keeps both
            // paths in step.
            const auto shaped = channel.wetLine.next (input[c]) * gain * fade;

            const auto wet =
                (targets.limiterOn ? channel.limiter.next (shaped, s.thresholdGain) : shaped)
                * fade;
            const auto dry = channel.dryLine.next (input[c]) * fade;

            output[c] = (dry * s.dry + wet * s.wet) * fade * s.outputGain * fade;
            channel.input.next (input[c]);
            channel.output.next (output[c]);
            histories[c].push (gain);
        }

        return output;
    }

    Stages stages;
    Targets targets;
    std::array<GainHistory, 2> histories;
    int position = 0;
    float level = 0.0f, levelTarget = 0.0f;
    bool running = false, fading = true, wasActive = false;
};

PlainModel::PlainModel (double sampleRate)
    : settings { { "active", 1.0f },     { "inputlevel", 0.0f }, { "outputlevel", 0.0f },
                 { "mix", 100.0f },      { "delta", 0.0f },      { "sidechain", 0.0f },
                 { "linkamt", 0.0f },    { "SDactive", 0.0f },   { "SDthresh", 0.0f },
                 { "separation", 50.0f } },
      state (std::make_unique<State> (sampleRate))
{
    for (const auto& name : portionNames)
    {
        settings[name + "active"] = 1.0f;
        settings[name + "level"] = settings[name + "mute"] = settings[name + "solo"] = 0.0f;
    }
}

PlainModel::~PlainModel() = default;

void PlainModel::restart (double sampleRate)
{
    // Targets, histories and level survive. A level above 0.001 runs down before startChunk sets
    // the new stages to their targets.
    state->stages = Stages (static_cast<float> (sampleRate));
    state->position = 0;
    state->running = false;
}

void PlainModel::process (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain)
{
    const juce::ScopedNoDenormals noDenormals;

    // When the last block ended inactive, the mixes start at the latest targets without a glide
    // and the meters start empty, while gains and separation glide on.
    if (! state->wasActive)
    {
        state->stages.jumpMixesToTargets (state->targets);

        for (auto& channel : state->stages.channels)
            channel.input = channel.output = Meters (state->stages.fs);
    }

    auto* const* samples = main.getArrayOfWritePointers();
    const auto* const* key = sidechain.getArrayOfReadPointers();

    for (int i = 0; i < main.getNumSamples(); ++i)
    {
        // A setting changed at position 1000 takes effect 24 samples later.
        if (state->position == 0)
            state->targets = readTargets (settings);

        // Each call starts a chunk too: with blocks of 200 samples, chunks start at positions 0,
        // 128, 200 and 256.
        if (i == 0 || state->position % chunkLength == 0)
            state->startChunk();

        const auto output =
            state->next ({ samples[0][i], samples[1][i] }, { key[0][i], key[1][i] });
        samples[0][i] = output[0];
        samples[1][i] = output[1];
        state->position = (state->position + 1) % parameterBlockLength;
    }

    state->wasActive = settings.at ("active") >= 0.5f;
}

PlainModel::Readings PlainModel::getReadings() const
{
    Readings readings {};

    for (std::size_t c = 0; c < 2; ++c)
    {
        const auto& channel = state->stages.channels[c];
        readings.inputPeak[c] = channel.input.shownPeak;
        readings.inputRms[c] = channel.input.shownRms;
        readings.outputPeak[c] = channel.output.shownPeak;
        readings.outputRms[c] = channel.output.shownRms;

        for (const auto& [lower, upper] : state->histories[c].entries)
            readings.gainHistory[c].push_back ({ lower, upper });
    }

    return readings;
}
