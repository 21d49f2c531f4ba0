/*
 * Reads, describes, saves and applies presets. A current file wraps the processor's state together
 * with a version, MIDI mappings and the creator's details, whereas a legacy file is the bare
 * state. load and loadLegacy throw a ReadError for a file that does not fit; create and
 * fromCacheEntry build the same object without reading the preset's file. The object keeps the
 * details and a hash of the state but not the state itself, so save has to be given it and applyTo
 * reads the file again.
 */
#include "presets/format/Preset.h"

#include "presets/PresetOwner.h"
#include "presets/format/PresetPaths.h"
#include "support/CheckedRead.h"
#include "support/Json.h"
#include "support/StateKeys.h"

namespace
{
// save writes this and load compares it as a whole, so after a change here load refuses the files
// saved before.
constexpr const char* formatVersion = "1.0.0";
constexpr const char* notAPreset = "not a valid preset file";
constexpr const char* missingPluginId = "missing plug-in id field";

/** Void unless the file holds JSON. */
juce::var parseFile (const juce::File& file)
{
    const auto text = readCheckedText (file, Preset::maximumFileSize);
    return text.has_value() ? parseJson (*text) : juce::var();
}

juce::var parseObjectOrThrow (const juce::File& file)
{
    auto root = parseFile (file);

    // A file that could not be read, a list and a plain value all end in this one error.
    if (root.getDynamicObject() == nullptr)
        throw Preset::ReadError (notAPreset);

    return root;
}

// Without a validator every preset passes. The check runs on the finished object, so a validator
// can use its getters; a refused preset is dropped as the exception leaves.
std::shared_ptr<Preset> validated (std::shared_ptr<Preset> preset,
                                   const Preset::Validator* validator)
{
    if (validator != nullptr && ! validator->validate (*preset))
        throw Preset::ReadError ("preset validation failed");

    return preset;
}

/** Whether the address names its own scheme, as "mailto:" or "javascript:" do. A host and port
    ("example.invalid:8080/") names none. */
bool hasOwnScheme (const juce::String& address)
{
    const auto colon = address.indexOfChar (':');

    if (colon <= 0 || ! juce::CharacterFunctions::isLetter (address[0]))
        return false;

    const auto scheme = address.substring (0, colon);
    const auto rest = address.substring (colon + 1);
    const auto port = rest.upToFirstOccurrenceOf ("/", false, false);

    return scheme.containsOnly ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.")
           && (port.isEmpty() || ! port.containsOnly ("0123456789"));
}

/** A bare host gets a web scheme; an address with a scheme of its own is kept as written, so that
    "javascript:" never passes for a web link. */
juce::URL toAuthorUrl (const juce::String& text)
{
    const auto address = text.trim();
    return { address.startsWith ("http") || hasOwnScheme (address) ? address
                                                                   : "http://" + address };
}

// Serves both the creator object of a preset file and a cache entry, which holds the same keys
// beside its own. A missing key gives an empty text, and tags that are no list give none.
Preset::Creator readCreator (const juce::var& object)
{
    Preset::Creator creator { .author = object[keys::author].toString(),
                              .authorUrl = toAuthorUrl (object[keys::authorUrl].toString()),
                              .category = object[keys::category].toString(),
                              .subcategory = object[keys::subcategory].toString(),
                              .description = object[keys::description].toString() };

    if (const auto* tags = object[keys::tags].getArray())
        for (const auto& tag : *tags)
            creator.tags.add (tag.toString());

    return creator;
}

// The counterpart of readCreator, so a key changed in one must change in the other. It adds to the
// object it is given, which lets toCacheEntry put its own members beside these.
void writeCreator (juce::var& object, const Preset::Creator& creator)
{
    JsonState::setProperty (object, keys::author, creator.author);
    JsonState::setProperty (object, keys::authorUrl, creator.authorUrl.toString (false));
    JsonState::setProperty (object, keys::category, creator.category);
    JsonState::setProperty (object, keys::subcategory, creator.subcategory);
    JsonState::setProperty (object, keys::tags, creator.tags);
    JsonState::setProperty (object, keys::description, creator.description);
}
} // namespace

Preset::IdValidator::IdValidator (juce::String expectedPluginId)
    : expectedId (std::move (expectedPluginId))
{
}

bool Preset::IdValidator::validate (const Preset& preset) const
{
    return preset.getPluginId() == expectedId;
}

Preset::Preset (juce::File presetFile,
                juce::String presetPluginId,
                Creator presetCreator,
                juce::String stateHash,
                bool isLegacy,
                bool isDefault)
    : file (std::move (presetFile)),
      pluginId (std::move (presetPluginId)),
      creator (std::move (presetCreator)),
      hash (std::move (stateHash)),
      legacy (isLegacy),
      defaultPreset (isDefault)
{
    // Details from a file, a cache entry or a caller all pass through here, so one category does
    // not show up in several spellings. Author and description keep theirs.
    creator.category = toTitleCase (creator.category);
    creator.subcategory = toTitleCase (creator.subcategory);

    for (auto& tag : creator.tags)
        tag = toTitleCase (tag);
}

std::shared_ptr<Preset> Preset::load (const juce::File& source,
                                      const Hasher& hasher,
                                      const Validator* validator,
                                      bool isDefault)
{
    const auto root = parseObjectOrThrow (source);

    // Presence is tested before the value, so that a JSON file of another kind is reported as no
    // preset and not as an unsupported version.
    if (! root.hasProperty (keys::presetVersion))
        throw ReadError (notAPreset);

    if (root[keys::presetVersion].toString() != formatVersion)
        throw ReadError ("unsupported preset version");

    if (! root.hasProperty (keys::processorState))
        throw ReadError ("missing processor state");

    // Refers into root, which therefore has to stay alive. A state that is no object has no
    // properties and fails the next test.
    const auto& state = root[keys::processorState];

    if (! state.hasProperty (keys::pluginId))
        throw ReadError (missingPluginId);

    // The creator is optional; without it the preset gets empty details.
    auto details = root.hasProperty (keys::creator) ? readCreator (root[keys::creator]) : Creator();

    // Only the state is hashed, so other details or MIDI mappings in the file leave the hash as it
    // was.
    return validated (std::make_shared<Preset> (source, state[keys::pluginId].toString(),
                                                std::move (details), hasher.hashVar (state), false,
                                                isDefault),
                      validator);
}

std::shared_ptr<Preset> Preset::loadLegacy (const juce::File& source,
                                            const Hasher& hasher,
                                            const Validator* validator,
                                            bool isDefault)
{
    const auto root = parseObjectOrThrow (source);

    if (! root.hasProperty (keys::legacyPluginId))
        throw ReadError (missingPluginId);

    // The root is itself the state here, so the whole of it is hashed, and there are no creator's
    // details to read.
    return validated (std::make_shared<Preset> (source, root[keys::legacyPluginId].toString(),
                                                Creator(), hasher.hashVar (root), true, isDefault),
                      validator);
}

// Only describes the preset: no file is written and no validator is asked. The caller's state goes
// into the hash and is not kept, so save needs it again.
std::shared_ptr<Preset> Preset::create (const juce::File& target,
                                        const juce::String& id,
                                        Creator details,
                                        const juce::var& processorState,
                                        const Hasher& hasher,
                                        bool isDefault)
{
    // The framework's parser drops the last digits of some numbers. The hash is of what a scan will
    // read back, or the next scan would prune this preset's mark as a favourite.
    const auto stateAsRead = parseJson (juce::JSON::toString (processorState));

    return std::make_shared<Preset> (target, id, std::move (details), hasher.hashVar (stateAsRead),
                                     false, isDefault);
}

std::shared_ptr<Preset>
Preset::fromCacheEntry (const juce::String& entry, const juce::File& root, bool isDefault)
{
    const auto object = parseJson (entry);

    // Nothing is checked here: a missing key becomes an empty text, or false for legacy. The hash
    // is taken from the entry, not computed, and isDefault comes from the caller because the entry
    // does not hold it.
    return std::make_shared<Preset> (fileAt (root, object[keys::path].toString()),
                                     object[keys::pluginId].toString(), readCreator (object),
                                     object[keys::hash].toString(),
                                     static_cast<bool> (object[keys::legacy]), isDefault);
}

juce::String Preset::toCacheEntry (const juce::File& root) const
{
    juce::var object;
    JsonState::createObject (object);
    // The path is relative to the root, so fromCacheEntry needs that root again to find the file.
    JsonState::setProperty (object, keys::path, relativePathOf (file, root));
    JsonState::setProperty (object, keys::pluginId, pluginId);
    writeCreator (object, creator);
    JsonState::setProperty (object, keys::hash, hash);
    JsonState::setProperty (object, keys::legacy, legacy);
    return juce::JSON::toString (object, true);
}

juce::Result Preset::save (const juce::var& processorState, const juce::var& midiMappings)
{
    juce::var details;
    JsonState::createObject (details);
    writeCreator (details, creator);

    juce::var root;
    JsonState::createObject (root);
    JsonState::setProperty (root, keys::presetVersion, formatVersion);
    JsonState::setProperty (root, keys::processorState, processorState);
    JsonState::setProperty (root, keys::midiMappings, midiMappings);
    JsonState::setProperty (root, keys::creator, details);

    // parseFile reads with the same limit, so a larger file could be written but not loaded again;
    // refusing comes before the write and leaves an existing file as it is. cmp_greater compares
    // by value, whatever the signs of the two types.
    if (std::cmp_greater (juce::JSON::toString (root).getNumBytesAsUTF8(), maximumFileSize))
        return juce::Result::fail ("The preset's details are too long.");

    return JsonState::writeToFile (root, file);
}

void Preset::applyTo (PresetOwner& owner, bool keepSettings) const
{
    // Restoring anything but a state would put every parameter back to its default.
    const auto root = parseFile (file);

    // The file may have changed since it was loaded, so the id is looked for again. A legacy file
    // has no mappings to hand over, and the owner's are left alone.
    if (legacy)
    {
        if (root.hasProperty (keys::legacyPluginId))
            owner.setProcessorState (root, keepSettings, true);

        return;
    }

    const auto& state = root[keys::processorState];
    // A file that has gone or no longer parses gives a void root, hence a void state and null
    // here, and the owner is not touched.
    auto* members = state.getDynamicObject();

    if (members == nullptr || members->getProperties().isEmpty())
        return;

    // The last argument is false here and true for a legacy root, which tells the owner which of
    // the two layouts it gets.
    owner.setProcessorState (state, keepSettings, false);
    owner.setMidiMappings (root[keys::midiMappings], true);
}

juce::String Preset::getFormatVersion() const
{
    return formatVersion;
}

// Turns "warm PAD" into "Warm Pad". Applying it again changes nothing, so details that went
// through a file or the cache come back the same.
juce::String Preset::toTitleCase (const juce::String& text)
{
    // Blanks between double quotes do not part words. Two blanks in a row give an empty word,
    // which the join turns back into the same spacing.
    auto words = juce::StringArray::fromTokens (text, " ", "\"");

    for (auto& word : words)
        word = word.substring (0, 1).toUpperCase() + word.substring (1).toLowerCase();

    return words.joinIntoString (" ");
}
