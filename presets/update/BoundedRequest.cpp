#include "presets/update/BoundedRequest.h"

#include <array>
#include <thread>

namespace
{
using Clock = std::chrono::steady_clock;

/** The framework loads libcurl on first use, and crashes on a machine that has none. */
bool isHttpAvailable()
{
#if JUCE_LINUX
    static juce::DynamicLibrary libcurl ("libcurl.so.4");
    return libcurl.getNativeHandle() != nullptr;
#else
    return true;
#endif
}

/** Names under ".invalid" never exist, so not even a name server needs to hear of them. */
bool namesAServer (const juce::URL& url)
{
    return ! url.isEmpty() && ! url.getDomain().endsWithIgnoreCase (".invalid");
}

/** Cancels a stream from outside, since a server that trickles can keep one call going for ever. */
class Watchdog
{
public:
    Watchdog (juce::WebInputStream& stream,
              Clock::time_point deadline,
              const std::function<bool()>& shouldCancel)
        : thread (
            [this, &stream, &shouldCancel, deadline]
            {
                while (! dismissed.wait (pollIntervalMs))
                {
                    if (shouldCancel() || Clock::now() >= deadline)
                    {
                        fired = true;
                        stream.cancel();
                        return;
                    }
                }
            })
    {
    }

    ~Watchdog()
    {
        dismissed.signal();
        thread.join();
    }

    [[nodiscard]] bool hasFired() const { return fired; }

private:
    static constexpr int pollIntervalMs = 5;

    juce::WaitableEvent dismissed;
    std::atomic<bool> fired { false };
    std::thread thread;

    JUCE_DECLARE_NON_COPYABLE (Watchdog)
};
} // namespace

HttpAnswer postForm (const juce::URL& url,
                     const juce::String& form,
                     const RequestLimits& limits,
                     const std::function<bool()>& shouldCancel)
{
    if (shouldCancel() || ! namesAServer (url) || ! isHttpAvailable())
        return {};

    juce::WebInputStream stream (url.withPOSTData (form), true);
    stream.withConnectionTimeout (static_cast<int> (limits.connectionTimeout.count()))
        .withNumRedirectsToFollow (0);

    // Each phase has a watchdog of its own, because `isError` must not run beside `cancel`.
    const auto deadline = Clock::now() + limits.totalTime;

    if (const Watchdog watchdog (stream, deadline, shouldCancel); ! stream.connect (nullptr))
        return {};

    if (stream.isError())
        return {};

    const Watchdog watchdog (stream, deadline, shouldCancel);

    juce::MemoryOutputStream body;
    std::array<char, 4096> buffer {};

    while (body.getDataSize() <= limits.maxAnswerBytes)
    {
        const auto numRead = stream.read (buffer.data(), static_cast<int> (buffer.size()));

        if (watchdog.hasFired())
            break;

        if (numRead <= 0)
            return { HttpAnswer::Outcome::complete, body.toString() };

        body.write (buffer.data(), static_cast<size_t> (numRead));
    }

    return { HttpAnswer::Outcome::cutOff, {} };
}
