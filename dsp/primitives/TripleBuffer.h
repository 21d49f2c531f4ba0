#pragma once

#include <array>
#include <atomic>

namespace vtn
{
/** Hands the latest of a series of values from one thread to another. Neither ever waits. */
template <typename Value>
class TripleBuffer
{
public:
    template <typename... Arguments>
    explicit TripleBuffer (const Arguments&... arguments)
        : slots { Value (arguments...), Value (arguments...), Value (arguments...) }
    {
    }

    /** Writer. Holds some older value. */
    [[nodiscard]] Value& getDraft() noexcept { return slots[draft]; }

    /** Writer. */
    void publish() noexcept { draft = spare.exchange (draft | fresh) & ~fresh; }

    /** Reader. Moves on to the latest published value, and says whether there was a new one. */
    bool takeOver() noexcept
    {
        if ((spare.load() & fresh) == 0)
            return false;

        current = spare.exchange (current) & ~fresh;
        return true;
    }

    /** Reader. */
    [[nodiscard]] const Value& getCurrent() const noexcept { return slots[current]; }

private:
    /** Marks the spare slot's index until the reader has taken it. */
    static constexpr unsigned fresh = 4;

    std::array<Value, 3> slots;
    unsigned draft = 0, current = 1;
    std::atomic<unsigned> spare { 2 };
};
} // namespace vtn
