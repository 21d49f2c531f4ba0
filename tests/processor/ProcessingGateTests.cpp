// The gate between a host's calls that change the processing and its process calls.

#include "plugin/ProcessingGate.h"

#include <gtest/gtest.h>

#include <optional>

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
} // namespace
