/*
 * Runs one convolver per channel on filters that are designed under a mutex and reach the audio
 * thread through a triple buffer. Requested edges travel through atomics, and `update` redesigns
 * when they differ from those applied last. A new number of bands is hidden by a fade to silence
 * and back.
 */
#include "dsp/filterbank/FilterBankModuleDSP.h"

#include <algorithm>

namespace vtn
{
// The convolvers delay by three hops less one, and the kernel's centre adds a quarter transform:
// 3071 + 512 = 3583 samples at size 2048.
FilterBankModuleDSP::FilterBankModuleDSP (std::size_t transformSize, double rate)
    : latency (static_cast<int> (transformSize + transformSize / 2 + transformSize / 4 - 1)),
      requestedRate (rate),
      designer (transformSize),
      filters (transformSize),
      left (transformSize),
      right (transformSize)
{
    redesign (appliedEdges);
}

void FilterBankModuleDSP::setBandEdges (const BandEdges& edges) noexcept
{
    const auto count = std::clamp<std::size_t> (edges.count, 1, BandEdges::mostBands);

    for (std::size_t band = 0; band < count; ++band)
        requestedFrequencies[band].store (edges.frequencies[band], std::memory_order_relaxed);

    requestedCount.store (count, std::memory_order_relaxed);
}

BandEdges FilterBankModuleDSP::getRequestedEdges() const noexcept
{
    BandEdges edges { .count = requestedCount.load (std::memory_order_relaxed) };

    for (std::size_t band = 0; band < edges.count; ++band)
        edges.frequencies[band] = requestedFrequencies[band].load (std::memory_order_relaxed);

    return edges;
}

void FilterBankModuleDSP::update()
{
    const std::scoped_lock lock (designMutex);

    if (const auto edges = getRequestedEdges(); edges != appliedEdges)
        redesign (edges);
}

void FilterBankModuleDSP::redesign (const BandEdges& edges) noexcept
{
    // Raised before publishing; otherwise the audio thread could take the filters and lower the
    // flag first, and the bank would then stay faded out.
    if (edges.count != appliedEdges.count)
        fadingOut = true;

    appliedEdges = edges;
    sampleRate = requestedRate.load();
    designer.design (edges, sampleRate, filters.getDraft());
    filters.publish();
}

Frame FilterBankModuleDSP::process (Frame input) noexcept
{
    if (redesignRequested)
    {
        // Without the lock the request stands and the next sample tries again, so the audio thread
        // does not wait here.
        if (const std::unique_lock lock (designMutex, std::try_to_lock); lock.owns_lock())
        {
            redesign (getRequestedEdges());
            redesignRequested = false;
        }
    }

    // Both channels advance together, so the left answers for both. Bands are convolved at
    // different steps of a hop, and all must use the same filters.
    if (left.isAtHopStart() && filters.takeOver())
        fadingOut = false;

    // From 1 to -1 takes as long as the latency; the half below 0 is silence.
    constexpr float endOfFade = 0.0001f;
    const auto direction = fadingOut ? -1.0f : 1.0f;
    fade += direction * 2.0f / static_cast<float> (latency);

    if (fade * direction > 1.0f - endOfFade)
        fade = direction;

    const auto& current = filters.getCurrent();
    const Frame sum { left.process (input.left, current), right.process (input.right, current) };
    return sum * getFadeGain();
}

Frame FilterBankModuleDSP::getBandOutput (std::size_t band) const noexcept
{
    return Frame { left.getBandOutput (band), right.getBandOutput (band) } * getFadeGain();
}

void FilterBankModuleDSP::reset() noexcept
{
    left.reset();
    right.reset();
    // The rings are now empty, so no old output needs hiding.
    fade = 1.0f;
}
} // namespace vtn
