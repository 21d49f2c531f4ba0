#include "dsp/filterbank/BandConvolver.h"

#include <utility>

namespace vtn
{
namespace
{
constexpr std::size_t hopsInRing = 4;
}

BandConvolver::BandConvolver (std::size_t transformSize)
    : hop (transformSize / 2),
      transform (transformSize),
      collected (transformSize),
      spectrum (transformSize),
      product (transformSize)
{
    while (accumulators.size() < outputs.size())
        accumulators.emplace_back (hopsInRing * hop);
}

float BandConvolver::process (float sample, const BandFilters& filters) noexcept
{
    const auto position = time % hop;
    const auto samplesPerStep = hop / (BandEdges::mostBands + 1);
    const auto step = position / samplesPerStep;

    if (position == 0)
    {
        // The second half stays empty, to take the tail of the convolution.
        std::swap (collected, spectrum);
        collected.clear();
        transform.forward (spectrum);
    }
    else if (position % samplesPerStep == 0 && step <= filters.numBands)
    {
        addBand (step - 1, filters.spectra[step - 1]);
    }

    collected.get()[position] = sample;

    // All bands are read, so that one which has just been taken away still plays out.
    auto sum = 0.0f;

    for (std::size_t band = 0; band < outputs.size(); ++band)
        sum += outputs[band] = std::exchange (accumulators[band].get()[time], 0.0f);

    time = (time + 1) % (hopsInRing * hop);
    return sum;
}

void BandConvolver::addBand (std::size_t band, const FftBuffer& filter) noexcept
{
    transform.multiply (spectrum, filter, 1.0f / static_cast<float> (2 * hop), product);
    transform.inverse (product);

    // The input began one hop before the present one.
    const auto ring = accumulators[band].get();
    auto target = time - time % hop + 2 * hop - 1;

    for (const auto value : product.get())
        ring[target++ % ring.size()] += value;
}

void BandConvolver::reset() noexcept
{
    collected.clear();
    spectrum.clear();
    outputs = {};
    time = 0;

    for (auto& accumulator : accumulators)
        accumulator.clear();
}
} // namespace vtn
