/*
 * Checks how parseReply turns the text of an update server's answer into a status. An answer that
 * can be used gives done, with or without an offer, and latestVersion falls back to 1.2.2 when
 * nothing is offered. One that cannot be used gives failed and a reason.
 */
#include "presets/update/UpdateReply.h"

#include "tests/helpers/Printers.h"

#include <gtest/gtest.h>

namespace
{
TEST (UpdateReply, OffersOnlyAVersionThatIsNotOlder)
{
    const std::pair<const char*, const char*> cases[] {
        { "There is an update available: v1.3.0. Click to download", "1.3.0" },
        { "THERE IS AN UPDATE AVAILABLE: V1.3.0. CLICK TO DOWNLOAD NOW", "1.3.0" },
        { "There is an update available: v1.10", "1.10" },
        { "There is an update available: v1.2.2.0. Click to download", "1.2.2.0" },
        { "There is an update available: v1.2.2. Click to download", "1.2.2" },
        { "There is an update available: v1.1.9. Click to download", "1.2.2" },
        { "There is an update available: v1.x.9. Click to download", "1.2.2" },
        { "9.0.0", "1.2.2" }
    };

    for (const auto& [tooltip, latest] : cases)
    {
        SCOPED_TRACE (tooltip);
        const auto status =
            parseReply (R"({"messageVersion": "1.0", "shouldShowAlert": true, "tooltip": )"
                        + juce::String (tooltip).quoted() + "}");

        EXPECT_EQ (status.state, UpdateCheckState::done);
        EXPECT_EQ (status.latestVersion, latest);
        EXPECT_EQ (status.updateAvailable, juce::String (latest) != "1.2.2");
    }
}

TEST (UpdateReply, OffersNothingWithoutTheAlert)
{
    const auto status =
        parseReply (R"({"messageVersion": "1.0", "tooltip": "There is an update available: v9"})");

    EXPECT_EQ (status.state, UpdateCheckState::done);
    EXPECT_EQ (status.latestVersion, "1.2.2");
    EXPECT_FALSE (status.updateAvailable);
}

TEST (UpdateReply, SaysWhyItCannotUseAnAnswer)
{
    constexpr auto corrupted = "Server returned corrupted JSON";
    constexpr auto unsupported = "Server returned unsupported message format";
    // An empty array is valid JSON, so it fails for want of a messageVersion and not as corrupted.
    const std::pair<juce::String, const char*> cases[] {
        { "<html>Not found</html>", corrupted },
        { "", corrupted },
        { juce::String::repeatedString ("[", 60000), corrupted },
        { R"({"messageVersion": "1.1"})", unsupported },
        { "[]", unsupported }
    };

    for (const auto& [answer, reason] : cases)
    {
        const auto status = parseReply (answer);
        EXPECT_EQ (status.state, UpdateCheckState::failed);
        EXPECT_EQ (status.statusText, reason) << answer.substring (0, 30);
    }
}
} // namespace
