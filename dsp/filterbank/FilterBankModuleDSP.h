#pragma once

#include "dsp/filterbank/BandConvolver.h"
#include "dsp/primitives/Frame.h"
#include "dsp/primitives/ModuleDSPBase.h"
#include "dsp/primitives/TripleBuffer.h"

#include <mutex>
#include <string_view>

namespace vtn
{
/** A bank of linear-phase band filters whose outputs add up to the delayed input.

    The audio thread asks for band edges and processes; `update` designs the filters, as a rule on
    another thread. Only construction allocates.
*/
class FilterBankModuleDSP final : public ModuleDSPBase
{
public:
    static constexpr std::array<std::string_view, 2> settingNames { "FilterBankSize",
                                                                    "FilterCenter" };

    /** The size is a power of two, 64 or more. The bank starts with one band. */
    FilterBankModuleDSP (std::size_t transformSize, double rate);

    [[nodiscard]] int getLatencySamples() const noexcept { return latency; }

    /** Audio thread. Both take effect at the next design. */
    void setSampleRate (double rate) noexcept { requestedRate.store (rate); }
    void setBandEdges (const BandEdges&) noexcept;

    /** Any thread; takes a mutex. Designs new filters if the edges have changed. */
    void update() override;

    /** Audio thread. Has `process` do the design itself, as soon as it need not wait for that. */
    void requestRedesign() noexcept { redesignRequested = true; }

    /** Audio thread. Takes a frame, and returns the sum of the bands. */
    Frame process (Frame input) noexcept;

    /** Audio thread. One band's part of what `process` last returned. */
    [[nodiscard]] Frame getBandOutput (std::size_t band) const noexcept;

    /** Audio thread. */
    void reset() noexcept;

private:
    [[nodiscard]] BandEdges getRequestedEdges() const noexcept;
    void redesign (const BandEdges&) noexcept;
    [[nodiscard]] float getFadeGain() const noexcept { return fade > 0.0f ? fade : 0.0f; }

    int latency;

    // From the audio thread. A design that reads them halfway through a change is put right by
    // the next update.
    std::array<std::atomic<float>, BandEdges::mostBands> requestedFrequencies {};
    std::atomic<std::size_t> requestedCount { 1 };
    std::atomic<double> requestedRate;

    // Under the mutex, like the writing side of the filters.
    std::mutex designMutex;
    BandFilterDesigner designer;
    BandEdges appliedEdges;

    TripleBuffer<BandFilters> filters;
    std::atomic<bool> fadingOut { false };

    // The audio thread's own.
    BandConvolver left, right;
    float fade = 1.0f;
    bool redesignRequested = false;
};
} // namespace vtn
