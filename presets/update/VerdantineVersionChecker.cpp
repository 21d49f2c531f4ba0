/*
 * Performs the update check on a background thread and keeps its latest status for other threads
 * to copy. run() first publishes a fresh status, then check() posts one prepared body to the
 * primary address and, if that is unreachable, to the fallback. publish() stores each status under
 * the mutex before it announces it, so a listener that is told finds it in place.
 */
#include "presets/update/VerdantineVersionChecker.h"

#include "presets/update/UpdateReply.h"
#include "support/Environment.h"
#include "support/Product.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
// An empty server name gives an empty URL, which postForm() reports as unreachable without
// connecting, so check() simply moves on.
juce::URL endpointOn (const juce::String& server)
{
    return server.isEmpty() ? juce::URL() : juce::URL (server + "/pluginVersion.php");
}

const char* formatName (unsigned int wrapperType)
{
    constexpr std::array names { "undefined", "VST", "VST3",       "AU",
                                 "AUv3",      "AAX", "Standalone", "Unity" };

    // The type is the index, so the order of the names matters: 3 gives "AU". A type beyond the
    // table gives an empty value.
    return wrapperType < names.size() ? names[wrapperType] : "";
}

/** The service expects the values as they are, without escaping. */
juce::String makeRequestBody (unsigned int wrapperType)
{
    return juce::String ("product=") + product::name + "&version=" + product::version
           + "&operatingSystem=" + juce::SystemStats::getOperatingSystemName()
           + "&hostType=" + juce::PluginHostType().getHostDescription()
           + "&pluginType=" + formatName (wrapperType) + "&cmd=CheckForUpdate";
}
} // namespace

VerdantineVersionChecker::VerdantineVersionChecker (unsigned int wrapperType,
                                                    const Environment& environment,
                                                    RequestLimits requestLimits)
    : juce::Thread ("VersionCheckerThread"),
      primaryURL (endpointOn (environment.updateServer)),
      fallbackURL (endpointOn (environment.fallbackUpdateServer)),
      requestBody (makeRequestBody (wrapperType)),
      limits (requestLimits)
{
    status.statusText = "Checking latest plug-in version...";
}

VerdantineVersionChecker::~VerdantineVersionChecker()
{
    // With a time limit the framework would kill a late thread, and its locks with it.
    constexpr int withoutKilling = -1;
    stopThread (withoutKilling);
}

void VerdantineVersionChecker::run()
{
    publish ({});

    // A cancelled request looks like an unreachable or cut-off one, so its outcome is dropped
    // rather than shown as a failure.
    if (const auto outcome = check(); ! threadShouldExit())
        publish (outcome);
}

UpdateStatus VerdantineVersionChecker::getStatus() const
{
    const std::scoped_lock lock (statusMutex);
    return status;
}

UpdateStatus VerdantineVersionChecker::check()
{
    for (const auto& url : { primaryURL, fallbackURL })
    {
        // Once the thread is told to exit, a second round costs nothing: postForm() asks this
        // function before it connects.
        const auto answer =
            postForm (url, requestBody, limits, [this] { return threadShouldExit(); });

        // An answer that was cut off has no body, and so reads as corrupted.
        if (answer.outcome != HttpAnswer::Outcome::unreachable)
            return parseReply (answer.body);
    }

    return UpdateStatus::failure ("Both primary and fallback URL failed");
}

void VerdantineVersionChecker::publish (const UpdateStatus& newStatus)
{
    {
        const std::scoped_lock lock (statusMutex);
        status = newStatus;
    }

    // Delivery is asynchronous and may merge two messages into one, so listeners should rely on
    // getStatus(), not on the number of calls.
    sendChangeMessage();
}
