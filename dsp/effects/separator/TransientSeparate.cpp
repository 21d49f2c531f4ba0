/*
 * Changes the levels of an envelope's four portions separately, with input 0 as the signal and
 * input 1 as the detector. The signal goes through a delay line into the output, while the
 * detector's sliding maximum feeds four followers per channel. A split turns their levels into one
 * gain for each channel and frame, which multiplies the delayed signal in place. Within a run, the
 * followers must finish before the gain is computed.
 */
#include "dsp/effects/separator/TransientSeparate.h"

#include "dsp/effects/separator/FollowerBank.h"
#include "dsp/effects/separator/Split.h"
#include "dsp/primitives/FadeInDelayLine.h"
#include "dsp/primitives/SlidingMaximum.h"

namespace vtn::TransientSeparate
{
namespace
{
/** A fitted curve: the gain that brings a follower of these times up to a steady signal's peak. */
float normalisationFor (float attackSeconds, float releaseSeconds) noexcept
{
    // Only the ratio of the times counts, and both must be above zero for a finite logarithm.
    // Equal times give 0 dB here and a gain of 2^0.03, about 1.02.
    const auto logRatio = std::log ((attackSeconds * 1000.0f) / (releaseSeconds * 1000.0f));
    const auto decibels = logRatio * (-0.692472f - 0.075386f * logRatio);
    return std::exp2 (doublingsPerDecibel * decibels + 0.030021925f);
}

/** Room for the look-ahead, also if the rate rises threefold without a new preparation. */
std::size_t capacityFor (float lookAheadSeconds, float sampleRate) noexcept
{
    return static_cast<std::size_t> (std::max (static_cast<int> (0.01f * sampleRate + 100.0f) + 100,
                                               secondsToSamples (lookAheadSeconds, sampleRate)));
}

/** Sizes a run to whole vectors and returns the part that is in use.

    Every frame then takes the same instructions wherever the host's blocks are cut, and so comes
    out the same to the last bit. The spare values are harmless, and are never heard.
*/
std::span<float> resize (Run& run, std::size_t numFrames) noexcept
{
    constexpr std::size_t lanes = 4;
    // Rounds up to a multiple of four, so 5 frames take 8 values. There must be at least one
    // frame, or the tail below would not exist.
    run.resize (static_cast<Eigen::Index> ((numFrames + lanes - 1) / lanes * lanes));
    // This overwrites the last four values, used or spare, so a run has to be resized before it is
    // filled. Ones keep the spare lanes finite in the split.
    run.tail<lanes>().setOnes();
    return { run.data(), numFrames };
}

class Algorithm final : public Effect::Algorithm
{
public:
    Algorithm (float lookAhead, float rate)
        : lookAheadSeconds (lookAhead),
          channels { Channel (capacityFor (lookAhead, rate)),
                     Channel (capacityFor (lookAhead, rate)) },
          line (capacityFor (lookAhead, rate))
    {
        setSampleRate (rate);
    }

    void prepare (float rate) override
    {
        if (! isSameRate (rate, sampleRate))
            setSampleRate (rate);
    }

    void process (const DspParameters& parameters,
                  DspMeters& meters,
                  const AlgorithmBlock& block) override
    {
        if (applied != parameters)
            updateParameters (parameters);

        // Comes after the new targets are set, so that the jump lands on them.
        if (block.silent)
            forEachGlide ([] (Glide<float>& glide, Run&) { glide.jumpToTarget(); });

        const auto output = block.outputs[0];
        // This writes the whole output before input 1 is read, so the two must not share memory.
        line.process (block.inputs[0], output);

        // A block of 300 frames becomes runs of 128, 128 and 44.
        for (std::size_t done = 0; done < output.size(); done += longestRun)
        {
            const auto count = std::min (longestRun, output.size() - done);
            follow (block.inputs[1].subspan (done, count));
            applyGain (output.subspan (done, count), meters.histories);
        }
    }

private:
    struct Channel
    {
        explicit Channel (std::size_t capacity) : envelope (capacity) {}

        SlidingMaximum envelope;
        FollowerBank followers;
        PerPortion<Run> levels;
        Run gain;
    };

    // Pairs each of the nine glides with the run that it fills. A glide missing here would get no
    // coefficient, no jump on silence and no values for the split.
    template <typename Function>
    void forEachGlide (Function&& function)
    {
        for (std::size_t j = 0; j < numPortions; ++j)
        {
            function (gains[j], settings.gain[j]);
            function (normalisations[j], settings.normalisation[j]);
        }

        function (separation, settings.separation);
    }

    void setSampleRate (float rate)
    {
        sampleRate = rate;
        // The followers' poles depend on the rate. An empty value differs from any parameters, so
        // the next block sets them again.
        applied.reset();

        forEachGlide ([coefficient = glideCoefficient (rate)] (Glide<float>& glide, Run&)
                      { glide.coefficient = coefficient; });

        // getLatencySamples uses the same conversion, so the reported latency matches the delay.
        // The sliding maximum takes the same length, so the envelope shows a peak that long before
        // the delayed signal does.
        const auto lookAhead = static_cast<std::size_t> (secondsToSamples (lookAheadSeconds, rate));
        line.setDelay (lookAhead);

        for (auto& channel : channels)
            channel.envelope.setLength (lookAhead);
    }

    void updateParameters (const DspParameters& parameters)
    {
        applied = parameters;
        separation.target = parameters.separation;

        for (std::size_t j = 0; j < numPortions; ++j)
        {
            gains[j].target = decibelsToGain (parameters.levelDb[j]);
            normalisations[j].target =
                normalisationFor (parameters.attackTime[j], parameters.releaseTime[j]);
        }

        for (auto& channel : channels)
            channel.followers.setTimes (parameters.attackTime, parameters.releaseTime, sampleRate);
    }

    /** The one part that is serial in time. The channels take turns, to overlap in the processor.
     */
    void follow (std::span<const Frame> detector)
    {
        for (auto& channel : channels)
            for (auto& run : channel.levels)
                resize (run, detector.size());

        for (std::size_t i = 0; i < detector.size(); ++i)
        {
            for (std::size_t c = 0; c < numChannels; ++c)
            {
                auto& channel = channels[c];
                const auto envelope = channel.envelope.push (std::abs (detector[i][c]));
                const FollowerBank::Lanes levels = channel.followers.next (envelope);

                for (std::size_t j = 0; j < numPortions; ++j)
                    channel.levels[j].data()[i] = levels.data()[j];
            }
        }
    }

    void applyGain (std::span<Frame> frames, DisplayPair& histories)
    {
        // Both channels share these runs. They are filled once, ahead of the channel loop, as
        // filling them per channel would advance the glides twice.
        forEachGlide ([count = frames.size()] (Glide<float>& glide, Run& run)
                      { glide.fill (resize (run, count)); });

        for (std::size_t c = 0; c < numChannels; ++c)
        {
            split (channels[c].levels, settings, channels[c].gain);
            // Only the frames in use go to the histories, not the spare values.
            histories[c].push (std::span (channels[c].gain.data(), frames.size()));
        }

        const auto* left = channels[0].gain.data();
        const auto* right = channels[1].gain.data();

        for (std::size_t i = 0; i < frames.size(); ++i)
            frames[i] = frames[i] * Frame { left[i], right[i] };
    }

    float lookAheadSeconds, sampleRate = 0.0f;
    std::optional<DspParameters> applied;

    // Starts each portion's gain at 1, so that the first glide departs from an unchanged level.
    static constexpr Glide<float> unity { .target = 1.0f, .current = 1.0f };
    PerPortion<Glide<float>> gains { unity, unity, unity, unity }, normalisations;
    Glide<float> separation;
    SplitSettings settings;

    std::array<Channel, numChannels> channels;
    FadeInDelayLine line;
};
} // namespace

Effect::Effect (const juce::String& nodeName,
                std::shared_ptr<ProcessorParameters> source,
                float lookAhead)
    : AudioEffect ("TransientSeparate", nodeName, 2, 1, std::move (source)),
      lookAheadSeconds (lookAhead)
{
}

int Effect::getLatencySamples (float sampleRate) const
{
    return secondsToSamples (lookAheadSeconds, sampleRate);
}

std::unique_ptr<Effect::Algorithm> Effect::createAlgorithm (float sampleRate) const
{
    return std::make_unique<TransientSeparate::Algorithm> (lookAheadSeconds, sampleRate);
}
} // namespace vtn::TransientSeparate
