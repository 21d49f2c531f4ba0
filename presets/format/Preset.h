#pragma once

#include "support/Product.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <stdexcept>
#include <vector>

class PresetOwner;

/** The record of one preset file: where it lies, who made it, and the hash of its sound.

    A record never holds the sound itself; applying it reads the file again. Records do not change
    once they are shared, so any thread may read one that it holds.
*/
class Preset
{
public:
    static constexpr const char* fileExtension = product::presetExtension;
    static constexpr const char* legacyFileExtension = ".qnel";
    static constexpr const char* fileWildcard = "*.vtn;*.qnel";

    /** About a thousand times a real preset. A larger file is neither read nor written. */
    static constexpr juce::int64 maximumFileSize = juce::int64 { 1024 } * 1024;

    /** Turns a sound into the text by which the favourites know it. Any thread. */
    class Hasher
    {
    public:
        virtual ~Hasher() = default;

        /** Does not depend on the order of the object's top-level members. */
        [[nodiscard]] virtual juce::String hashVar (const juce::var& object) const = 0;
        [[nodiscard]] virtual juce::String hashFile (const juce::File&) const = 0;
    };

    /** XXH3, 64 bits, as lower-case hexadecimal without leading zeros. */
    class XxHasher final : public Hasher
    {
    public:
        [[nodiscard]] juce::String hashVar (const juce::var& object) const override;
        [[nodiscard]] juce::String hashFile (const juce::File&) const override;
    };

    /** Decides whether a well-formed preset belongs in this product's library. Any thread. */
    class Validator
    {
    public:
        virtual ~Validator() = default;
        [[nodiscard]] virtual bool validate (const Preset&) const = 0;
    };

    /** Accepts the presets of exactly one plug-in code. */
    class IdValidator final : public Validator
    {
    public:
        explicit IdValidator (juce::String expectedPluginId);
        [[nodiscard]] bool validate (const Preset&) const override;

    private:
        juce::String expectedId;
    };

    /** Why a reader refused a file. */
    struct ReadError : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    /** What a preset's maker says about it. */
    struct Creator
    {
        juce::String author {};
        juce::URL authorUrl {};
        juce::String category {};
        juce::String subcategory {};
        juce::StringArray tags {};
        juce::String description {};
    };

    /** Category, subcategory and tags are put into title case. */
    Preset (juce::File,
            juce::String pluginId,
            Creator,
            juce::String hash,
            bool isLegacy,
            bool isDefault);

    virtual ~Preset() = default;

    /** Reads a file of the current format or throws a ReadError. The validator may be null. */
    [[nodiscard]] static std::shared_ptr<Preset>
    load (const juce::File&, const Hasher&, const Validator*, bool isDefault);

    /** The same for a file that is a bare state of the older layout. */
    [[nodiscard]] static std::shared_ptr<Preset>
    loadLegacy (const juce::File&, const Hasher&, const Validator*, bool isDefault);

    /** The record of a preset that is about to be saved. Touches no file. */
    [[nodiscard]] static std::shared_ptr<Preset> create (const juce::File&,
                                                         const juce::String& pluginId,
                                                         Creator,
                                                         const juce::var& processorState,
                                                         const Hasher&,
                                                         bool isDefault);

    /** Opens no file and never fails: what a broken entry lacks stays empty. */
    [[nodiscard]] static std::shared_ptr<Preset>
    fromCacheEntry (const juce::String& entry, const juce::File& root, bool isDefault);

    /** One line of JSON from which fromCacheEntry() rebuilds this record. */
    [[nodiscard]] juce::String toCacheEntry (const juce::File& root) const;

    /** Replaces the file completely or not at all. Any other extension than ".vtn" is changed, in
        the record too, so only the code that has just created the record may call this. */
    [[nodiscard]] virtual juce::Result save (const juce::var& processorState,
                                             const juce::var& midiMappings);

    /** Restores the file's sound. Does nothing if the file has gone or no longer holds one. */
    virtual void applyTo (PresetOwner&, bool keepSettings) const;

    [[nodiscard]] virtual juce::String getFormatVersion() const;

    [[nodiscard]] const juce::File& getFile() const { return file; }
    [[nodiscard]] juce::String getName() const { return file.getFileNameWithoutExtension(); }
    [[nodiscard]] const juce::String& getPluginId() const { return pluginId; }
    [[nodiscard]] const Creator& getCreator() const { return creator; }
    [[nodiscard]] const juce::String& getAuthor() const { return creator.author; }
    [[nodiscard]] const juce::URL& getAuthorUrl() const { return creator.authorUrl; }
    [[nodiscard]] const juce::String& getCategory() const { return creator.category; }
    [[nodiscard]] const juce::String& getSubcategory() const { return creator.subcategory; }
    [[nodiscard]] const juce::StringArray& getTags() const { return creator.tags; }
    [[nodiscard]] const juce::String& getDescription() const { return creator.description; }
    [[nodiscard]] const juce::String& getHash() const { return hash; }
    [[nodiscard]] bool isLegacy() const { return legacy; }
    [[nodiscard]] bool isDefault() const { return defaultPreset; }
    [[nodiscard]] bool fileExists() const { return file.existsAsFile(); }

    /** "deep  HOUSE" becomes "Deep  House". A stretch in double quotes counts as one word. */
    [[nodiscard]] static juce::String toTitleCase (const juce::String&);

private:
    juce::File file;
    juce::String pluginId;
    Creator creator;
    juce::String hash;
    bool legacy;
    bool defaultPreset;

    JUCE_DECLARE_NON_COPYABLE (Preset)
};

using PresetList = std::vector<std::shared_ptr<Preset>>;
