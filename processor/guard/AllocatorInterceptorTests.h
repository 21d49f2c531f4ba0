#pragma once

#include <juce_events/juce_events.h>

/** The allocation guard's self-check, for a plug-in validator that runs the framework's registered
    tests. An instance registers itself. Run it on the message thread.
*/
class AllocatorInterceptorTests final : public juce::UnitTest, private juce::AsyncUpdater
{
public:
    AllocatorInterceptorTests();

    void runTest() override;

private:
    void handleAsyncUpdate() override {}

    void performAllocations();
    void performForbiddenAllocations();

    /** Both also clear the calling thread's counters. */
    void expectViolations();
    void expectNoViolations();
};
