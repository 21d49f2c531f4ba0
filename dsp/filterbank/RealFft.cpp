/*
 * Wraps pffft: buffers own aligned memory, and each transform owns a setup for one size plus the
 * scratch space that its calls share.
 */
#include "dsp/filterbank/RealFft.h"

#include <pffft.h>

#include <algorithm>
#include <new>

namespace vtn
{
FftBuffer::FftBuffer (std::size_t size)
    : values (static_cast<float*> (pffft_aligned_malloc (size * sizeof (float))),
              pffft_aligned_free),
      length (size)
{
    if (values == nullptr)
        throw std::bad_alloc();

    clear();
}

void FftBuffer::clear() noexcept
{
    std::ranges::fill (get(), 0.0f);
}

RealFft::RealFft (std::size_t size)
    : setup (pffft_new_setup (static_cast<int> (size), PFFFT_REAL), pffft_destroy_setup),
      work (size)
{
    // Null can also mean a size that pffft does not support.
    if (setup == nullptr)
        throw std::bad_alloc();
}

void RealFft::forward (FftBuffer& buffer) noexcept
{
    auto* values = buffer.get().data();
    pffft_transform (setup.get(), values, values, work.get().data(), PFFFT_FORWARD);
}

// Forward and back multiplies by the size, which a caller evens out through the scale of
// `multiply`.
void RealFft::inverse (FftBuffer& buffer) noexcept
{
    auto* values = buffer.get().data();
    pffft_transform (setup.get(), values, values, work.get().data(), PFFFT_BACKWARD);
}

void RealFft::inverseOrdered (FftBuffer& buffer) noexcept
{
    auto* values = buffer.get().data();
    pffft_transform_ordered (setup.get(), values, values, work.get().data(), PFFFT_BACKWARD);
}

void RealFft::multiply (const FftBuffer& a,
                        const FftBuffer& b,
                        float scale,
                        FftBuffer& result) noexcept
{
    // pffft adds to what is there, so old products must go first; `result` must therefore be
    // neither `a` nor `b`.
    result.clear();
    pffft_zconvolve_accumulate (setup.get(), a.get().data(), b.get().data(), result.get().data(),
                                scale);
}
} // namespace vtn
