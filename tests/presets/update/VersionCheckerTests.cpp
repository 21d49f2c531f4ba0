#include "presets/update/VerdantineVersionChecker.h"
#include "support/Environment.h"
#include "tests/helpers/LoopbackServer.h"
#include "tests/helpers/MessageLoop.h"
#include "tests/helpers/Printers.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
using namespace std::chrono_literals;

constexpr auto vst3 = juce::AudioProcessor::wrapperType_VST3;
constexpr auto nobodyListening = "http://127.0.0.1:1";
constexpr auto corrupted = "Server returned corrupted JSON";
constexpr auto bothFailed = "Both primary and fallback URL failed";

/** Longer than a test may take, so whatever ends a request, it was not the time. */
constexpr RequestLimits patient { .connectionTimeout = 1h, .totalTime = 1h };

const std::string noUpdate = R"({"messageVersion": "1.0", "shouldShowAlert": false})";
const std::string update = R"({"messageVersion": "1.0", "shouldShowAlert": true,
    "tooltip": "There is an update available: v1.3.0. Click to download",
    "followupURL": "https://example.invalid/get"})";
const std::string openEndedHeaders = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";

Environment withServers (const juce::String& primary, const juce::String& fallback)
{
    Environment environment;
    environment.updateServer = primary;
    environment.fallbackUpdateServer = fallback;
    return environment;
}

UpdateStatus check (const juce::String& primary,
                    const juce::String& fallback = nobodyListening,
                    const RequestLimits& limits = patient)
{
    VerdantineVersionChecker checker (vst3, withServers (primary, fallback), limits);
    checker.run();
    return checker.getStatus();
}

struct Reader : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster* source) override
    {
        seen = dynamic_cast<VerdantineVersionChecker&> (*source).getStatus();
    }

    UpdateStatus seen;
};

TEST (UpdateCheck, PostsTheFormInTheBackgroundAndAnnouncesAnUpdate)
{
    const LoopbackServer server ({ LoopbackServer::httpReply (update) });
    Reader reader;
    VerdantineVersionChecker checker (vst3, withServers (server.getAddress(), {}), patient);
    EXPECT_EQ (checker.getStatus().statusText, "Checking latest plug-in version...");

    checker.addChangeListener (&reader);
    checker.startThread();
    ASSERT_TRUE (pumpUntil ([&] { return reader.seen.state != UpdateCheckState::checking; }));

    EXPECT_EQ (reader.seen.state, UpdateCheckState::done);
    EXPECT_TRUE (reader.seen.updateAvailable);
    EXPECT_EQ (reader.seen.latestVersion, "1.3.0");
    EXPECT_EQ (reader.seen.followupURL.toString (true), "https://example.invalid/get");
    EXPECT_EQ (reader.seen.statusText, "");

    ASSERT_EQ (server.getRequests().size(), 1);
    const auto request = server.getRequests()[0];
    EXPECT_TRUE (request.startsWith ("POST /pluginVersion.php HTTP/1.1\r\n")) << request;
    EXPECT_TRUE (request.contains ("Content-Type: application/x-www-form-urlencoded\r\n"));
    EXPECT_EQ (request.fromFirstOccurrenceOf ("\r\n\r\n", false, false),
               "product=Pellucidor&version=1.2.2&operatingSystem="
                   + juce::SystemStats::getOperatingSystemName()
                   + "&hostType=Unknown&pluginType=VST3&cmd=CheckForUpdate");
}

TEST (UpdateCheck, AnyAnswerOfThePrimaryServerDecides)
{
    const LoopbackServer other ({ LoopbackServer::httpReply (update) });
    const auto redirect = "302 Found\r\nLocation: " + other.getAddress().toStdString() + "/";
    const std::pair<std::string, const char*> cases[] {
        { LoopbackServer::httpReply (noUpdate), "" },
        { LoopbackServer::httpReply (noUpdate, "500 Internal Server Error"), "" },
        { LoopbackServer::httpReply (noUpdate, redirect), "" },
        { LoopbackServer::httpReply ("<html>", "404 Not Found"), corrupted },
        { LoopbackServer::httpReply (""), corrupted }
    };

    for (const auto& [reply, reason] : cases)
    {
        SCOPED_TRACE (reply);
        const LoopbackServer primary ({ reply });
        const auto status = check (primary.getAddress(), other.getAddress());

        EXPECT_EQ (status.statusText, reason);
        EXPECT_EQ (status.state, *reason == 0 ? UpdateCheckState::done : UpdateCheckState::failed);
        EXPECT_FALSE (status.updateAvailable);
        EXPECT_TRUE (other.getRequests().isEmpty());
    }
}

TEST (UpdateCheck, AsksTheFallbackWhenThePrimaryServerCannotBeReached)
{
    const LoopbackServer fallback ({ LoopbackServer::httpReply (update) });

    for (const auto* primary : { nobodyListening, "https://updates.invalid", "" })
        EXPECT_TRUE (check (primary, fallback.getAddress()).updateAvailable) << primary;

    EXPECT_EQ (check (nobodyListening).statusText, bothFailed);
}

TEST (UpdateCheck, GivesUpOnAServerThatNeverGetsToItsAnswer)
{
    const LoopbackServer silent ({ .keepsOpen = true });
    EXPECT_EQ (check (silent.getAddress(), {}, {}).statusText, bothFailed);

    const LoopbackServer endlessHeaders ({ "HTTP/1.1 200 OK\r\n", "X-More: yes\r\n", 20 });
    EXPECT_EQ (check (endlessHeaders.getAddress(), {}, { 1h, 300ms }).statusText, bothFailed);
}

TEST (UpdateCheck, AnAnswerThatNeverEndsIsCorruptedHoweverWellItStarts)
{
    const LoopbackServer flood ({ openEndedHeaders + update, std::string (4096, ' ') });
    EXPECT_EQ (check (flood.getAddress()).statusText, corrupted);

    const LoopbackServer trickle ({ openEndedHeaders + update, " ", 20 });
    EXPECT_EQ (check (trickle.getAddress(), {}, { .connectionTimeout = 1h }).statusText, corrupted);
}

TEST (UpdateCheck, DestructionCancelsAHangingRequestWithoutAskingTheFallback)
{
    const LoopbackServer fallback ({ LoopbackServer::httpReply (update) });

    for (const auto& sentBeforeHanging : { std::string(), openEndedHeaders + "{" })
    {
        const LoopbackServer server ({ .reply = sentBeforeHanging, .keepsOpen = true });
        VerdantineVersionChecker checker (
            vst3, withServers (server.getAddress(), fallback.getAddress()), patient);
        checker.startThread();

        ASSERT_TRUE (pumpUntil ([&] { return ! server.getRequests().isEmpty(); }));
        EXPECT_EQ (checker.getStatus().state, UpdateCheckState::checking);
        EXPECT_EQ (checker.getStatus().statusText, "");
    }

    EXPECT_TRUE (fallback.getRequests().isEmpty());
}
} // namespace
