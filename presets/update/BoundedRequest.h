#pragma once

#include <juce_core/juce_core.h>

#include <chrono>
#include <functional>

struct RequestLimits
{
    std::chrono::milliseconds connectionTimeout { 1000 };
    std::chrono::milliseconds totalTime { 3000 }; ///< From connecting to the answer's last byte.
    size_t maxAnswerBytes = 65536;
};

struct HttpAnswer
{
    enum class Outcome
    {
        unreachable,
        cutOff,
        complete
    };

    Outcome outcome = Outcome::unreachable;
    juce::String body; ///< Only of a complete answer.
};

/** Posts a form and waits for the answer, whatever its status code; follows no redirect.

    Returns at most a second after the time is up or `shouldCancel`, which it polls, says so.
*/
[[nodiscard]] HttpAnswer postForm (const juce::URL&,
                                   const juce::String& form,
                                   const RequestLimits&,
                                   const std::function<bool()>& shouldCancel);
