#pragma once

#include <atomic>
#include <thread>

/*  Keeps the host's main thread and a process call from using a format wrapper's processing at
    once, without ever making the audio thread wait. A process call enters only when nobody is
    inside or holding, and otherwise does without. The main thread asks first, so that no later
    process call enters, and then waits for the one inside, if any, to leave: it waits for one
    block at most.

    `Entry` is for process calls, on any thread; `Hold` for the calls that change the processing,
    on any thread, but never within a process call. Holds may nest, as when such a call makes the
    host call another, and overlap: process calls stay out until the last one ends.
*/
class ProcessingGate
{
public:
    /** Inside if `isInside()`; never waits, allocates or locks. */
    class Entry
    {
    public:
        explicit Entry (ProcessingGate& gateToEnter) noexcept : gate (gateToEnter)
        {
            auto expected = nobody;
            inside = gate.state.compare_exchange_strong (expected, processCall,
                                                         std::memory_order_acquire);
        }

        ~Entry()
        {
            if (inside)
                gate.state.fetch_and (~processCall, std::memory_order_release);
        }

        [[nodiscard]] bool isInside() const noexcept { return inside; }

        Entry (const Entry&) = delete;
        Entry& operator= (const Entry&) = delete;

    private:
        ProcessingGate& gate;
        bool inside = false;
    };

    /** Keeps process calls out until it ends; first waits for the one inside to leave. */
    class Hold
    {
    public:
        explicit Hold (ProcessingGate& gateToHold) noexcept : gate (gateToHold)
        {
            gate.state.fetch_add (oneHolder, std::memory_order_acq_rel);

            while ((gate.state.load (std::memory_order_acquire) & processCall) != 0)
                std::this_thread::yield();
        }

        ~Hold() { gate.state.fetch_sub (oneHolder, std::memory_order_release); }

        Hold (const Hold&) = delete;
        Hold& operator= (const Hold&) = delete;

    private:
        ProcessingGate& gate;
    };

private:
    // The process call inside, if any, in the lowest bit; the number of holds above it.
    static constexpr unsigned nobody = 0, processCall = 1, oneHolder = 2;
    std::atomic<unsigned> state { nobody };
};
