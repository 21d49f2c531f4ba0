#include "presets/update/BoundedRequest.h"

#include "support/ModulePin.h"

#include <array>
#include <mutex>
#include <thread>

#if JUCE_LINUX
#include <dlfcn.h>
#endif

namespace
{
constexpr int pollIntervalMs = 5;

/** The framework loads libcurl on first use, and crashes on a machine that has none. Once loaded
    here it stays, because the libraries behind it leak each time they are unloaded. */
bool isHttpAvailable()
{
#if JUCE_LINUX
    static const auto isLoaded = dlopen ("libcurl.so.4", RTLD_NOW | RTLD_LOCAL) != nullptr;
    return isLoaded;
#else
    return true;
#endif
}

/** Names under ".invalid" never exist, so not even a name server needs to hear of them. */
bool namesAServer (const juce::URL& url)
{
    return ! url.isEmpty() && ! url.getDomain().endsWithIgnoreCase (".invalid");
}

/** One request, shared by the thread that performs it, one that cancels it and one that waits. */
class Exchange
{
public:
    Exchange (const juce::URL& url, const RequestLimits& limits)
        : stream (url, true),
          maxAnswerBytes (limits.maxAnswerBytes)
    {
        stream.withConnectionTimeout (static_cast<int> (limits.connectionTimeout.count()))
            .withNumRedirectsToFollow (0);
    }

    void perform()
    {
        if (stream.connect (nullptr) && acceptConnection())
            readAnswer();

        ended.signal();
    }

    /** May block for as long as the request itself. */
    void cancel()
    {
        const std::scoped_lock lock (cancelMutex);
        stream.cancel();
    }

    [[nodiscard]] bool waitForEnd (int milliseconds) const { return ended.wait (milliseconds); }

    /** Until the last byte has arrived, this is what remains if the request is given up now. */
    [[nodiscard]] HttpAnswer getAnswer() const
    {
        const std::scoped_lock lock (answerMutex);
        return answer;
    }

private:
    bool acceptConnection()
    {
        const std::scoped_lock lock (cancelMutex);
        return ! stream.isError();
    }

    void readAnswer()
    {
        setAnswer ({ HttpAnswer::Outcome::cutOff, {} });

        juce::MemoryOutputStream body;
        std::array<char, 4096> buffer {};

        while (body.getDataSize() <= maxAnswerBytes)
        {
            const auto numRead = stream.read (buffer.data(), static_cast<int> (buffer.size()));

            if (numRead <= 0)
                return setAnswer ({ HttpAnswer::Outcome::complete, body.toString() });

            body.write (buffer.data(), static_cast<size_t> (numRead));
        }
    }

    void setAnswer (HttpAnswer newAnswer)
    {
        const std::scoped_lock lock (answerMutex);
        answer = std::move (newAnswer);
    }

    juce::WebInputStream stream;
    const size_t maxAnswerBytes;
    juce::WaitableEvent ended { true };
    std::mutex cancelMutex;
    mutable std::mutex answerMutex;
    HttpAnswer answer;
};

/** Some calls, such as a name lookup, ignore a cancellation. Their threads are neither killed nor
    waited for: they own what they use, and are left to end by themselves.
*/
void giveUp (const std::shared_ptr<Exchange>& exchange, std::thread performer)
{
    constexpr int patienceMs = 1000 - pollIntervalMs;
    std::thread canceller ([exchange] { exchange->cancel(); });

    if (exchange->waitForEnd (patienceMs))
    {
        canceller.join();
        performer.join();
        return;
    }

    keepThisModuleLoaded();
    canceller.detach();
    performer.detach();
}
} // namespace

HttpAnswer postForm (const juce::URL& url,
                     const juce::String& form,
                     const RequestLimits& limits,
                     const std::function<bool()>& shouldCancel)
{
    if (shouldCancel() || ! namesAServer (url) || ! isHttpAvailable())
        return {};

    // A server that trickles can keep a single call going for ever, so the clock is watched here.
    const auto deadline = std::chrono::steady_clock::now() + limits.totalTime;
    const auto exchange = std::make_shared<Exchange> (url.withPOSTData (form), limits);
    std::thread performer ([exchange] { exchange->perform(); });

    while (! exchange->waitForEnd (pollIntervalMs))
    {
        if (shouldCancel() || std::chrono::steady_clock::now() >= deadline)
        {
            auto answerSoFar = exchange->getAnswer();
            giveUp (exchange, std::move (performer));
            return answerSoFar;
        }
    }

    performer.join();
    return exchange->getAnswer();
}
