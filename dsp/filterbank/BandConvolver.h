#pragma once

#include "dsp/filterbank/BandFilters.h"

namespace vtn
{
/** Convolves one channel with each filter of a bank, by overlap-add.

    The input comes in hops of half a transform. While one hop is collected, the one before is
    transformed in steps, so that no single sample pays for more than one transform. The results
    come out three hops less one sample after their input. Only construction allocates.
*/
class BandConvolver
{
public:
    /** The size is a power of two, 64 or more. */
    explicit BandConvolver (std::size_t transformSize);

    /** Only then may the filters change. */
    [[nodiscard]] bool isAtHopStart() const noexcept { return time % hop == 0; }

    /** Takes a sample, and returns the sum of the bands' outputs. */
    float process (float sample, const BandFilters&) noexcept;

    /** One band's part of what `process` last returned. */
    [[nodiscard]] float getBandOutput (std::size_t band) const noexcept { return outputs[band]; }

    void reset() noexcept;

private:
    void addBand (std::size_t band, const FftBuffer& filter) noexcept;

    std::size_t hop;
    RealFft transform;
    FftBuffer collected, spectrum, product;

    /** For each band, a ring of four hops of output that is still being added to. */
    std::vector<FftBuffer> accumulators;
    std::array<float, BandEdges::mostBands> outputs {};

    /** The position in those rings. */
    std::size_t time = 0;
};
} // namespace vtn
