#pragma once

#include <juce_core/juce_core.h>

enum class UpdateCheckState
{
    checking,
    failed,
    done
};

/** What the update check knows at one moment. */
struct UpdateStatus
{
    UpdateCheckState state = UpdateCheckState::checking;
    juce::String latestVersion;
    bool updateAvailable = false;
    juce::URL followupURL;   ///< As the server sent it: open it only through `openWebLink`.
    juce::String statusText; ///< Why the check failed.

    [[nodiscard]] static UpdateStatus failure (const juce::String& reason)
    {
        return { UpdateCheckState::failed, {}, false, {}, reason };
    }
};
