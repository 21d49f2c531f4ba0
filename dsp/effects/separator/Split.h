#pragma once

#include "dsp/effects/separator/Portions.h"
#include "dsp/primitives/Arrays.h"

namespace vtn::TransientSeparate
{
/** The separator works on runs of at most this many frames, held in arrays that never allocate. */
constexpr std::size_t longestRun = 128;

/** One value for each frame of a run. */
using Run = Eigen::Array<float, Eigen::Dynamic, 1, Eigen::ColMajor, longestRun, 1>;

/** The settings of the split as they glide through a run. */
struct SplitSettings
{
    PerPortion<Run> gain;

    /** Makes up for what each follower loses on a steady signal. */
    PerPortion<Run> normalisation;
    Run separation;
};

/** Turns the followers' levels into the gain to apply, for a whole run at once.

    The levels are scaled to a vector of length 1. A softmax shares the moment out among attack,
    decay and the rest; a gentler one divides the rest between sustain and release. The result is
    the mean of the portions' gains, weighted by these shares.
*/
void split (const PerPortion<Run>& levels, const SplitSettings&, Run& result) noexcept;
} // namespace vtn::TransientSeparate
