#pragma once

#include <atomic>
#include <thread>

/*  Keeps the host's main thread and a process call from using a format wrapper's processing at
    once, without ever making the audio thread wait. A process call enters only when nobody is
    inside or holding, and otherwise does without. The main thread asks first, so that no later
    process call enters, and then waits for the one inside, if any, to leave: it waits for one
    block at most.

    `Entry` is for process calls, on any thread; `Hold` for the calls that change the processing,
    on any thread. Holds may nest, as when such a call makes the host call another, and overlap:
    process calls stay out until the last one ends. A hold opened within a process call, on its
    thread, as when the host makes such a call from a callback of the process call, doesn't wait
    for that call to leave: its opener must not change what the call in progress uses.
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

            if (inside)
                gate.processThread.store (std::this_thread::get_id(), std::memory_order_relaxed);
        }

        ~Entry()
        {
            if (inside)
            {
                gate.processThread.store (std::thread::id(), std::memory_order_relaxed);
                gate.state.fetch_and (~processCall, std::memory_order_release);
            }
        }

        [[nodiscard]] bool isInside() const noexcept { return inside; }

        Entry (const Entry&) = delete;
        Entry& operator= (const Entry&) = delete;

    private:
        ProcessingGate& gate;
        bool inside = false;
    };

    /** Keeps process calls out until it ends; first waits for the one inside to leave, unless it
        is opened within that call. */
    class Hold
    {
    public:
        explicit Hold (ProcessingGate& gateToHold) noexcept
            : gate (gateToHold),
              withinProcessCall (gate.isWithinProcessCall())
        {
            gate.state.fetch_add (oneHolder, std::memory_order_acq_rel);

            while (! withinProcessCall
                   && (gate.state.load (std::memory_order_acquire) & processCall) != 0)
                std::this_thread::yield();
        }

        ~Hold() { gate.state.fetch_sub (oneHolder, std::memory_order_release); }

        /** Whether it was opened within a process call, which is then still in progress. */
        [[nodiscard]] bool isWithinProcessCall() const noexcept { return withinProcessCall; }

        Hold (const Hold&) = delete;
        Hold& operator= (const Hold&) = delete;

    private:
        ProcessingGate& gate;
        const bool withinProcessCall;
    };

private:
    /** Only the thread that made a process call can find itself here, and only while it is inside:
        it leaves this thread's mark before it leaves, and no other thread writes that mark. */
    bool isWithinProcessCall() const noexcept
    {
        return processThread.load (std::memory_order_relaxed) == std::this_thread::get_id();
    }

    // The process call inside, if any, in the lowest bit; the number of holds above it.
    static constexpr unsigned nobody = 0, processCall = 1, oneHolder = 2;
    std::atomic<unsigned> state { nobody };

    /** The thread of the process call inside, if any. */
    std::atomic<std::thread::id> processThread;
};
