/*
 * Turns the text of an update answer into a status, without keeping any state. An unreadable
 * answer or an unknown message format ends in failure; otherwise the running version is assumed to
 * be the latest, and an offered one replaces it unless greaterVersion() finds it lower.
 */
#include "presets/update/UpdateReply.h"

#include "support/Json.h"
#include "support/Product.h"

UpdateStatus parseReply (const juce::String& answer)
{
    const auto reply = parseJson (answer);

    if (reply.isVoid())
        return UpdateStatus::failure ("Server returned corrupted JSON");

    if (reply["messageVersion"].toString() != "1.0")
        return UpdateStatus::failure ("Server returned unsupported message format");

    UpdateStatus status;
    status.state = UpdateCheckState::done;
    status.latestVersion = product::version;

    if (static_cast<bool> (reply["shouldShowAlert"]))
    {
        // "There is an update available: v1.5.0. Click to download" gives "1.5.0". Without the
        // first phrase the result is empty, which counts as 0 and loses to any running version
        // above that.
        const auto offered =
            reply["tooltip"]
                .toString()
                .fromFirstOccurrenceOf ("There is an update available: v", false, true)
                .upToFirstOccurrenceOf (". Click to download", false, true);

        status.latestVersion = greaterVersion (offered, product::version);
    }

    status.updateAvailable = status.latestVersion != product::version;
    status.followupURL = juce::URL (reply["followupURL"].toString());
    return status;
}

juce::String greaterVersion (const juce::String& a, const juce::String& b)
{
    const auto numbersOfA = juce::StringArray::fromTokens (a, ".", "");
    const auto numbersOfB = juce::StringArray::fromTokens (b, ".", "");

    // "1.10" beats "1.9", because 10 and 9 are compared as numbers. Indexing past the end gives an
    // empty string, so the shorter list needs no check.
    for (int i = 0; i < std::max (numbersOfA.size(), numbersOfB.size()); ++i)
    {
        const auto numberOfA = numbersOfA[i].getIntValue();
        const auto numberOfB = numbersOfB[i].getIntValue();

        if (numberOfA != numberOfB)
            return numberOfA < numberOfB ? b : a;
    }

    return a;
}
