#pragma once

#include "dsp/effects/separator/Portions.h"
#include "dsp/graph/AudioEffect.h"
#include "dsp/meters/DisplayPair.h"

namespace vtn::TransientSeparate
{
struct DspParameters
{
    /** The times of each portion's follower, in seconds. */
    PerPortion<float> attackTime {}, releaseTime {};
    PerPortion<float> levelDb {};

    /** How sharply a moment goes to one portion instead of being spread over several. */
    float separation = 0.0f;

    bool operator== (const DspParameters&) const = default;
};

struct DspMeters
{
    static constexpr int capacity = 1024, decimation = 256;

    /** The gain that was applied. */
    DisplayPair histories { capacity, decimation, 1.0f };
};

using ProcessorParameters = EffectParameters<DspParameters, DspMeters>;

/** Gives the attack, the decay, the sustain and the release of a sound a level each.

    The audio is not split. Four followers of increasing slowness track the envelope of input 1;
    how they stand to each other becomes four weights that add up to 1; and input 0, delayed by the
    look-ahead, is multiplied by the weighted sum of the four levels.
*/
class Effect final : public AudioEffect<DspParameters, DspMeters>
{
public:
    Effect (const juce::String& nodeName, std::shared_ptr<ProcessorParameters>, float lookAhead);

    [[nodiscard]] int getLatencySamples (float sampleRate) const override;

private:
    std::unique_ptr<Algorithm> createAlgorithm (float sampleRate) const override;

    float lookAheadSeconds;
};
} // namespace vtn::TransientSeparate
