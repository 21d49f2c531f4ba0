#pragma once

#include "presets/update/BoundedRequest.h"
#include "presets/update/UpdateStatus.h"

#include <juce_events/juce_events.h>

#include <mutex>

struct Environment;

/** Asks the update service whether a newer version exists.

    The owner calls `startThread()` once. A change message is sent when a check starts and when it
    ends; listeners then read `getStatus()`.
*/
class VerdantineVersionChecker final : public juce::Thread, public juce::ChangeBroadcaster
{
public:
    /** @param wrapperType the processor's `juce::AudioProcessor::WrapperType` */
    VerdantineVersionChecker (unsigned int wrapperType, const Environment&, RequestLimits = {});

    /** Cancels a request in progress and joins the thread, which takes at most a second. */
    ~VerdantineVersionChecker() override;

    /** The whole check. A retry after a failure may call it directly, and is then blocked for no
        longer than the limits of two requests allow.
    */
    void run() override;

    /** A consistent copy. Any thread but the audio thread. */
    [[nodiscard]] UpdateStatus getStatus() const;

private:
    [[nodiscard]] UpdateStatus check();
    void publish (const UpdateStatus&);

    const juce::URL primaryURL;
    const juce::URL fallbackURL;
    const juce::String requestBody;
    const RequestLimits limits;

    mutable std::mutex statusMutex;
    UpdateStatus status;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VerdantineVersionChecker)
};
