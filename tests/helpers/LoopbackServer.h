#pragma once

#include <juce_core/juce_core.h>

#include <mutex>
#include <thread>

/** An HTTP server on a free loopback port that treats every request alike. */
class LoopbackServer
{
public:
    struct Behaviour
    {
        std::string reply {};
        std::string thenForever {}; ///< Sent again and again after the reply.
        int pauseMs = 0;            ///< Before each repetition.
        bool keepsOpen = false;
    };

    explicit LoopbackServer (Behaviour);

    [[nodiscard]] static std::string httpReply (const std::string& body,
                                                const std::string& statusAndHeaders = "200 OK");

    [[nodiscard]] juce::String getAddress() const;

    /** Each complete request so far, with its headers. */
    [[nodiscard]] juce::StringArray getRequests() const;

private:
    void serve (juce::StreamingSocket& client, const std::stop_token&);

    const Behaviour behaviour;
    juce::StreamingSocket listener;
    mutable std::mutex mutex;
    juce::StringArray requests;
    std::jthread thread;
};
