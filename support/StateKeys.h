/*
 * Holds each key's text in one place, so that code which writes a value and code which looks it up
 * cannot drift apart in spelling. Changing a text here means that values already stored under the
 * old one are no longer found.
 */
#pragma once

/** The JSON keys that the host state, the preset files and the preset cache share. */
namespace keys
{
inline constexpr const char* presetVersion = "preset_version";
inline constexpr const char* processorState = "processor_state";
inline constexpr const char* midiMappings = "midi_mappings";
inline constexpr const char* creator = "creator";
inline constexpr const char* author = "author";
inline constexpr const char* authorUrl = "author_url";
inline constexpr const char* category = "category";
inline constexpr const char* subcategory = "subcategory";
inline constexpr const char* tags = "tags";
inline constexpr const char* description = "description";
inline constexpr const char* featured = "featured";
inline constexpr const char* path = "path";
inline constexpr const char* hash = "hash";
inline constexpr const char* legacy = "_legacy_";
inline constexpr const char* pluginId = "plugin_id";
inline constexpr const char* pluginVersion = "plugin_version";
// Differs from pluginId in its text, so a lookup by one key does not find the other.
inline constexpr const char* legacyPluginId = "pluginID";
inline constexpr const char* presetName = "preset_name";
} // namespace keys
