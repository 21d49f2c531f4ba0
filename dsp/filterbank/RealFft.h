#pragma once

#include <cstddef>
#include <memory>
#include <span>

struct PFFFT_Setup;

namespace vtn
{
/** Floats, zeroed at first, with the alignment that `RealFft` needs. */
class FftBuffer
{
public:
    explicit FftBuffer (std::size_t size);

    [[nodiscard]] std::span<float> get() noexcept { return { values.get(), length }; }
    [[nodiscard]] std::span<const float> get() const noexcept { return { values.get(), length }; }
    void clear() noexcept;

private:
    std::unique_ptr<float, void (*) (void*)> values;
    std::size_t length;
};

/** Transforms of real signals, in place and unscaled. One thread; only construction allocates. */
class RealFft
{
public:
    /** The size is a power of two, 32 or more. */
    explicit RealFft (std::size_t size);

    /** These two keep the spectrum in a private order, which is good only for `multiply`. */
    void forward (FftBuffer&) noexcept;
    void inverse (FftBuffer&) noexcept;
    void multiply (const FftBuffer& a, const FftBuffer& b, float scale, FftBuffer& result) noexcept;

    /** Takes pairs of real and imaginary parts; the Nyquist value stands in for the first
        imaginary part.
    */
    void inverseOrdered (FftBuffer&) noexcept;

private:
    std::unique_ptr<PFFFT_Setup, void (*) (PFFFT_Setup*)> setup;
    FftBuffer work;
};
} // namespace vtn
