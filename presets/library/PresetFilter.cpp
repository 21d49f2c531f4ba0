/*
 * Turns a filter into JSON text and back, both ways through the same keys.
 */
#include "presets/library/PresetFilter.h"

#include "support/Json.h"
#include "support/StateKeys.h"

namespace
{
constexpr const char* prefixKey = "prefix";
constexpr const char* includeSubfoldersKey = "include_subfolders";
constexpr const char* phraseKey = "phrase";
// The key's spelling differs from the member's. Changing it would make fromJson() miss the value
// in text written before.
constexpr const char* favouritesOnlyKey = "favorites_only";
} // namespace

PresetFilter PresetFilter::fromJson (const juce::String& text)
{
    const auto object = parseJson (text);

    PresetFilter filter;
    filter.prefix = object[prefixKey].toString();
    // The member's own default serves as the fallback. A plain lookup of an absent key would give
    // a void value, which converts to false and would leave the subfolders out.
    filter.includeSubfolders = object.getProperty (includeSubfoldersKey, filter.includeSubfolders);
    filter.phrase = object[phraseKey].toString();
    filter.category = object[keys::category].toString();
    filter.author = object[keys::author].toString();
    filter.favouritesOnly = object.getProperty (favouritesOnlyKey, filter.favouritesOnly);

    // Null if the key is absent or holds no array, in which case the filter asks for no tags.
    if (const auto* storedTags = object[keys::tags].getArray())
        for (const auto& tag : *storedTags)
            filter.tags.add (tag.toString());

    return filter;
}

juce::String PresetFilter::toJson() const
{
    juce::var object;
    JsonState::createObject (object);
    JsonState::setProperty (object, prefixKey, prefix);
    JsonState::setProperty (object, includeSubfoldersKey, includeSubfolders);
    JsonState::setProperty (object, phraseKey, phrase);
    JsonState::setProperty (object, keys::category, category);
    JsonState::setProperty (object, keys::author, author);
    JsonState::setProperty (object, keys::tags, tags);
    JsonState::setProperty (object, favouritesOnlyKey, favouritesOnly);
    return juce::JSON::toString (object, true);
}
