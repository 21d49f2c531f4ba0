// The gate between a host's calls that change the processing and its process calls.

#include "plugin/ProcessingGate.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace
{
bool processCallEnters (ProcessingGate& gate)
{
    return ProcessingGate::Entry (gate).isInside();
}

TEST (ProcessingGate, KeepsProcessCallsOutUntilTheLastOfNestedOrOverlappingHoldsEnds)
{
    ProcessingGate gate;
    EXPECT_TRUE (processCallEnters (gate));

    std::optional<ProcessingGate::Hold> outer (gate);
    {
        // As when a call that changes the processing makes the host make another.
        const ProcessingGate::Hold nested (gate);
        EXPECT_FALSE (processCallEnters (gate));
    }

    EXPECT_FALSE (processCallEnters (gate));
    std::optional<ProcessingGate::Hold> overlapping (gate);
    outer.reset();
    EXPECT_FALSE (processCallEnters (gate));
    overlapping.reset();
    EXPECT_TRUE (processCallEnters (gate));

    // One process call at a time.
    const ProcessingGate::Entry inside (gate);
    ASSERT_TRUE (inside.isInside());
    EXPECT_FALSE (processCallEnters (gate));
}

// As when a host answers a callback of the process call with a call that changes the processing.
TEST (ProcessingGate, LetsAHoldWithinAProcessCallGoOnWithoutWaitingForItOnItsThreadAlone)
{
    ProcessingGate gate;
    std::optional<ProcessingGate::Entry> processCall (std::in_place, gate);
    ASSERT_TRUE (processCall->isInside());

    {
        const ProcessingGate::Hold within (gate);
        EXPECT_TRUE (within.isWithinProcessCall());
    }

    EXPECT_FALSE (processCallEnters (gate));

    // Another thread's hold waits for the process call to leave.
    bool otherWasWithin = true;
    std::thread other (
        [&]
        {
            const ProcessingGate::Hold hold (gate);
            otherWasWithin = hold.isWithinProcessCall();
        });

    processCall.reset();
    other.join();
    EXPECT_FALSE (otherWasWithin);

    const ProcessingGate::Hold afterwards (gate);
    EXPECT_FALSE (afterwards.isWithinProcessCall());
}
} // namespace
