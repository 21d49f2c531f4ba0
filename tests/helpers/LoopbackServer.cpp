/*
 * Serves one client at a time on a background thread: reads a whole request, records it, then
 * sends the prepared reply and whatever `behaviour` adds to it. Tests read the record from their
 * own thread, so the mutex guards it.
 */
#include "tests/helpers/LoopbackServer.h"

#include <csignal>

namespace
{
constexpr int pollIntervalMs = 5;

// Without a Content-Length the length is 0 and the blank line ends the request. With
// "Content-Length: 5" it takes five more characters.
bool isComplete (const juce::String& request)
{
    const auto length =
        request.fromFirstOccurrenceOf ("Content-Length:", false, true).getIntValue();

    return request.contains ("\r\n\r\n")
           && request.fromFirstOccurrenceOf ("\r\n\r\n", false, false).length() >= length;
}

bool send (juce::StreamingSocket& client, const std::string& text)
{
    return client.write (text.data(), static_cast<int> (text.size())) >= 0;
}
} // namespace

LoopbackServer::LoopbackServer (Behaviour behaviourToShow) : behaviour (std::move (behaviourToShow))
{
#if JUCE_LINUX
    // Writing to a client that has hung up would otherwise end the whole test process.
    std::signal (SIGPIPE, SIG_IGN);
#endif

    // Port 0 lets the system pick a free one, which getAddress then asks for.
    if (! listener.createListener (0, "127.0.0.1"))
        throw std::runtime_error ("Cannot listen on loopback");

    // Started last, when the listener is ready. The member is also declared last, so it is joined
    // before the others are destroyed.
    thread = std::jthread (
        [this] (const std::stop_token& stop)
        {
            while (! stop.stop_requested())
                if (listener.waitUntilReady (true, pollIntervalMs) == 1)
                    if (const std::unique_ptr<juce::StreamingSocket> client {
                            listener.waitForNextConnection() })
                        serve (*client, stop);
        });
}

std::string LoopbackServer::httpReply (const std::string& body, const std::string& statusAndHeaders)
{
    return "HTTP/1.1 " + statusAndHeaders + "\r\nConnection: close\r\nContent-Length: "
           + std::to_string (body.size()) + "\r\n\r\n" + body;
}

juce::String LoopbackServer::getAddress() const
{
    return "http://127.0.0.1:" + juce::String (listener.getBoundPort());
}

juce::StringArray LoopbackServer::getRequests() const
{
    const std::scoped_lock lock (mutex);
    return requests;
}

void LoopbackServer::serve (juce::StreamingSocket& client, const std::stop_token& stop)
{
    juce::String request;

    for (char byte = 0; ! isComplete (request); request += byte)
        if (client.read (&byte, 1, true) != 1)
            return;

    {
        // Recorded before the reply, so a client that has its answer will find its request here.
        const std::scoped_lock lock (mutex);
        requests.add (request);
    }

    if (! send (client, behaviour.reply))
        return;

    while (! behaviour.thenForever.empty() && ! stop.stop_requested()
           && send (client, behaviour.thenForever))
        juce::Thread::sleep (behaviour.pauseMs);

    // Returning would close the connection.
    while (behaviour.keepsOpen && ! stop.stop_requested())
        juce::Thread::sleep (pollIntervalMs);
}
