#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <utility>

/** Shows one audio thread a value that other threads replace, always whole: the old or the new.
    It is the writer that waits and frees, never the reader.
*/
template <typename Value>
class AudioThreadView
{
public:
    /** Audio thread. The value stays alive until `visit` returns. */
    template <typename Visitor>
    void read (Visitor visit) const noexcept
    {
        ++readEdges;
        visit (*visible.load());
        ++readEdges;
    }

    /** One writer at a time. Waits for a read that is under way. */
    void publish (const Value& value)
    {
        const auto retired = std::exchange (owned, std::make_unique<const Value> (value));
        visible.store (owned.get());

        if (const auto edges = readEdges.load(); edges % 2 != 0)
            while (readEdges.load() == edges)
                std::this_thread::yield();
    }

private:
    std::unique_ptr<const Value> owned = std::make_unique<const Value>();
    std::atomic<const Value*> visible { owned.get() };
    mutable std::atomic<unsigned> readEdges { 0 }; ///< odd during a read
};
