/*
 * Reads payload.json from the staging folder and gives either a filled manifest or a failure that
 * says why there is none. The checks go from the outside in: presence, syntax, product name,
 * version; the first that fails ends the reading. After them nothing is refused, and lists that
 * are absent stay empty. Paths are handed on exactly as written, so whoever uses them has to check
 * them.
 */
#include "presets/factory/PayloadManifest.h"

#include "presets/factory/Paths.h"
#include "support/CheckedRead.h"
#include "support/Json.h"

namespace
{
/** A list of a few thousand files at most. */
constexpr juce::int64 maximumManifestSize = juce::int64 { 16 } * 1024 * 1024;

juce::String textOf (const juce::var& object, const char* key, const char* fallback = "")
{
    return object.getProperty (key, fallback).toString();
}

juce::Array<juce::var> elementsOf (const juce::var& object, const char* key)
{
    // An absent key and a value that is no list both give null here, so callers loop over an empty
    // array.
    const auto* array = object[key].getArray();
    return array != nullptr ? *array : juce::Array<juce::var>();
}

juce::StringArray textsOf (const juce::var& object, const char* key)
{
    juce::StringArray texts;

    for (const auto& element : elementsOf (object, key))
        texts.add (element.toString());

    return texts;
}

bool isJsonObject (const juce::var& value)
{
    return value.getDynamicObject() != nullptr;
}
} // namespace

std::variant<PayloadManifest, SyncFailure> readManifest (const juce::File& stagingFolder,
                                                         const juce::String& productName)
{
    PayloadManifest manifest;
    manifest.file = stagingFolder.getChildFile ("payload.json");

    const auto refuse = [&] (const juce::String& detail) {
        return SyncFailure { SyncCode::badManifest, syncStep::payload, manifest.file, detail };
    };

    if (! manifest.file.existsAsFile())
    {
        // Only a folder that holds something can lack its list; one without children gets
        // contentMissing instead.
        if (hasChildren (stagingFolder))
            return refuse ("payload.json is missing");

        return SyncFailure { SyncCode::contentMissing, syncStep::payload, stagingFolder,
                             "staging folder exists but lists no content" };
    }

    const auto text = readCheckedText (manifest.file, maximumManifestSize);
    // A failed read leaves a void value, which the object test below refuses.
    const auto json = text.has_value() ? parseJson (*text) : juce::var();

    if (! isJsonObject (json))
        return refuse ("payload.json could not be parsed");

    if (const auto folderName = textOf (json, "folder_name"); folderName != productName)
        return refuse ("payload folder_name \"" + folderName + "\" does not match \"" + productName
                       + "\"");

    manifest.payloadVersion = textOf (json, "payload_version");

    if (manifest.payloadVersion.isEmpty())
        return refuse ("payload.json carries no payload_version");

    // Elements that are no objects are passed over. A policy other than exactly "if_absent", or
    // none, leaves onlyIfAbsent false.
    for (const auto& entry : elementsOf (json, "payload"))
        if (isJsonObject (entry))
            manifest.payload.push_back (
                { textOf (entry, "path"), textOf (entry, "policy") == "if_absent" });

    manifest.userGuide = textOf (json, "user_guide");
    manifest.deletions = textsOf (json, "delete");
    manifest.cleanups = textsOf (json, "cleanup");

    // The defaults stand in for absent keys only; a trigger that is present but empty stays empty.
    if (const auto& migrate = json["migrate"]; isJsonObject (migrate))
        manifest.migration = { textOf (migrate, "trigger", "00 Default Preset"),
                               textOf (migrate, "user_glob", "*.qnel"),
                               textsOf (migrate, "items") };

    return manifest;
}
