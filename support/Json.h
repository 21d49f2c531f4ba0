#pragma once

#include "support/JsonReader.h"

#include <juce_core/juce_core.h>

/** Copies every value of a state that is not an object into a new object of one level. A nested
    value's key is prefixed with the key of the object directly around it. */
[[nodiscard]] juce::var flattenState (const juce::var& state);

/** Builds and writes the JSON of the host state and of preset files. */
namespace JsonState
{
void createObject (juce::var& value);

/** Does nothing unless `object` is an object. */
void setProperty (juce::var& object, const juce::Identifier& key, const juce::var& value);

/** Replaces the block's content with the text, padded with zero bytes to `minimumSize`. */
void writeToMemoryBlock (const juce::var& value, juce::MemoryBlock& block, size_t minimumSize);

/** Gives `file` the extension of preset files if it lacks it, then writes it atomically. */
[[nodiscard]] juce::Result writeToFile (const juce::var& value, juce::File& file);
} // namespace JsonState

/** A block of JSON text, parsed. */
class JsonDocument
{
public:
    /** Zero bytes after the text are ignored. The root is void when parseJson refuses the text. */
    [[nodiscard]] static JsonDocument parse (const juce::MemoryBlock& block);

    /** Keeps only the members that `keep` accepts. */
    [[nodiscard]] static JsonDocument parse (const juce::MemoryBlock& block,
                                             const JsonKeyFilter& keep);

    [[nodiscard]] const juce::var& getRoot() const noexcept { return root; }

    /** Null when the root is not an object. */
    [[nodiscard]] juce::DynamicObject* getObject() const noexcept;

    [[nodiscard]] bool hasProperty (const juce::Identifier& key) const;
    [[nodiscard]] juce::var getProperty (const juce::Identifier& key,
                                         const juce::var& defaultValue = {}) const;

private:
    juce::var root;
};
