#pragma once

#include "dsp/filterbank/RealFft.h"

#include <array>
#include <vector>

namespace vtn
{
/** Where the bands of a filter bank lie: each has all of the signal at its own edge, and hands it
    over linearly on the way to its neighbours' edges. The outer bands reach to the ends.
*/
struct BandEdges
{
    static constexpr std::size_t mostBands = 8;

    /** In Hz. One that lies below an earlier one counts as equal to that. */
    std::array<float, mostBands> frequencies {};
    std::size_t count = 1;

    bool operator== (const BandEdges&) const = default;
};

/** The spectra of a bank's linear-phase kernels, ready for fast convolution. */
struct BandFilters
{
    explicit BandFilters (std::size_t transformSize);

    std::vector<FftBuffer> spectra;
    std::size_t numBands = 0;
};

/** Designs kernels half as long as the transform, which add up to an impulse at their centre.

    One thread at a time; only construction allocates.
*/
class BandFilterDesigner
{
public:
    explicit BandFilterDesigner (std::size_t transformSize);

    /** The count is at least 1 and at most `BandEdges::mostBands`. */
    void design (const BandEdges&, double sampleRate, BandFilters& result) noexcept;

private:
    std::size_t kernelLength;
    RealFft kernelTransform, fullTransform;
};
} // namespace vtn
