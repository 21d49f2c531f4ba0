#pragma once

#include <atomic>
#include <bit>
#include <cstddef>
#include <span>
#include <vector>

/** A ring of value ranges that the audio thread writes and any thread may read.

    Nobody waits for anybody, so a reader may meet a half-written entry, which costs it one
    slightly wrong picture.
*/
class DisplayChannelMutableBase
{
public:
    class Entry
    {
    public:
        [[nodiscard]] float lower() const noexcept { return low.load (std::memory_order_relaxed); }
        [[nodiscard]] float upper() const noexcept { return high.load (std::memory_order_relaxed); }

        void set (float newLower, float newUpper) noexcept
        {
            low.store (newLower, std::memory_order_relaxed);
            high.store (newUpper, std::memory_order_relaxed);
        }

    private:
        std::atomic<float> low { 0.0f }, high { 0.0f };
    };

    virtual ~DisplayChannelMutableBase() = default;

    /** Its size is a power of two, or 0, and never changes. */
    [[nodiscard]] std::span<const Entry> getRing() const noexcept { return ring; }

    /** The oldest entry, which is the next to be written. */
    [[nodiscard]] int getWriteIndex() const noexcept
    {
        return writeIndex.load (std::memory_order_relaxed);
    }

protected:
    explicit DisplayChannelMutableBase (int capacity)
        : ring (capacity > 0 ? std::bit_ceil (static_cast<std::size_t> (capacity)) : 0)
    {
    }

    void append (float lower, float upper) noexcept
    {
        if (ring.empty())
            return;

        const auto index = static_cast<std::size_t> (getWriteIndex());
        ring[index].set (lower, upper);
        writeIndex.store (static_cast<int> ((index + 1) & (ring.size() - 1)),
                          std::memory_order_relaxed);
    }

    void fill (float value) noexcept
    {
        for (auto& entry : ring)
            entry.set (value, value);
    }

private:
    std::vector<Entry> ring;
    std::atomic<int> writeIndex { 0 };
};
