#pragma once

#include "dsp/graph/AudioEffect.h"

#include <array>

namespace vtn::Mix
{
struct DspParameters
{
    /** The linear weight of each input. */
    std::array<Frame, 2> gain {};

    /** Takes DC out of the sum, with a corner at 5 Hz. */
    bool highPass = false;
};

struct DspMeters
{
};

using ProcessorParameters = EffectParameters<DspParameters, DspMeters>;

/** The weighted sum of two inputs. A weight covers 90 % of a change in 10 ms; a reset skips that.
 */
class Effect final : public AudioEffect<DspParameters, DspMeters>
{
public:
    Effect (const juce::String& nodeName, std::shared_ptr<ProcessorParameters>);

private:
    std::unique_ptr<Algorithm> createAlgorithm (float sampleRate) const override;
};
} // namespace vtn::Mix
