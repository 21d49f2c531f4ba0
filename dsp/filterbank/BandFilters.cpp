/*
 * Turns band edges into filter spectra. For each band the designer writes one real gain per bin of
 * a half-size transform, takes them back to a kernel, centres it, and transforms it at full size
 * with the second half still zero, as overlap-add needs.
 */
#include "dsp/filterbank/BandFilters.h"

#include <algorithm>
#include <cmath>

namespace vtn
{
BandFilters::BandFilters (std::size_t transformSize)
{
    while (spectra.size() < BandEdges::mostBands)
        spectra.emplace_back (transformSize);
}

BandFilterDesigner::BandFilterDesigner (std::size_t transformSize)
    : kernelLength (transformSize / 2),
      kernelTransform (kernelLength),
      fullTransform (transformSize)
{
}

void BandFilterDesigner::design (const BandEdges& edges,
                                 double sampleRate,
                                 BandFilters& result) noexcept
{
    const auto numBins = kernelLength / 2;
    const auto scale = 1.0 / static_cast<double> (kernelLength);

    std::array<double, BandEdges::mostBands> edgeBins {};
    auto frequency = 0.0f;

    for (std::size_t band = 0; band < edges.count; ++band)
    {
        // A running maximum, so edges never descend. With a kernel of 1024 at 48000 Hz, bins lie
        // 46.875 Hz apart, and 1000 Hz lands on bin 21.
        frequency = std::max (frequency, edges.frequencies[band]);
        edgeBins[band] = std::floor (frequency / (sampleRate * scale) + 0.5);
    }

    // The share of a bin that goes to this band and all above it.
    const auto shareFrom = [&] (std::size_t band, double bin)
    {
        if (band == edges.count)
            return 0.0;

        // Bins below two equal edges get 0 further down, so the division never meets an empty
        // interval.
        if (band == 0 || bin >= edgeBins[band])
            return 1.0;

        const auto start = edgeBins[band - 1];
        return bin > start ? (bin - start) / (edgeBins[band] - start) : 0.0;
    };

    for (std::size_t band = 0; band < edges.count; ++band)
    {
        auto& buffer = result.spectra[band];
        buffer.clear();
        const auto kernel = buffer.get().first (kernelLength);

        for (std::size_t index = 0; index < numBins; ++index)
        {
            const auto bin = static_cast<double> (index);
            // Neighbouring terms cancel, so a bin's shares add up to 1: halfway between two edges,
            // 0.5 and 0.5.
            const auto share = shareFrom (band, bin) - shareFrom (band + 1, bin);
            kernel[2 * index] = static_cast<float> (scale * share);
        }

        auto& nyquist = kernel[1];
        nyquist = band + 1 == edges.count ? static_cast<float> (scale) : 0.0f;

        kernelTransform.inverseOrdered (buffer);
        // The inverse leaves the kernel wrapped round sample 0; this moves its centre to
        // kernelLength / 2.
        std::ranges::swap_ranges (kernel.first (numBins), kernel.last (numBins));
        fullTransform.forward (buffer);
    }

    result.numBands = edges.count;
}
} // namespace vtn
