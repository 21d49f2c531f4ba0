#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <chrono>

/** A named lock that excludes every other holder on the machine, in this process too, and that
    the system releases when its holder dies. Enter and destroy it on one thread.
*/
class MachineWideLock
{
public:
    explicit MachineWideLock (const juce::String& name);
    ~MachineWideLock();

    /** Gives up when the time is over or the flag is set, but always tries once. */
    [[nodiscard]] bool enter (std::chrono::milliseconds timeout,
                              const std::atomic<bool>& cancelRequested);

private:
    class Native;
    std::unique_ptr<Native> native;
};
