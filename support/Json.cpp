/*
 * Builds, writes and reads back JSON state held in juce::var trees. Writing turns a value into
 * text, for a zero-padded block or a preset file; parsing cuts the block at its first zero before
 * parseJson sees the text. Objects are shared by reference, so a property set through one var
 * shows in each var that holds the same object.
 */
#include "support/Json.h"

#include "support/AtomicFile.h"
#include "support/Product.h"

#include <algorithm>

namespace
{
void flattenInto (juce::DynamicObject& flat, const juce::var& state, const juce::String& prefix)
{
    if (auto* object = state.getDynamicObject())
    {
        for (const auto& [key, value] : object->getProperties())
        {
            // Only the nearest key is passed down, so {"a":{"b":{"c":1}}} gives "bc": 1. Where two
            // values end up under one key, the later replaces the earlier.
            if (value.getDynamicObject() != nullptr)
                flattenInto (flat, value, key.toString());
            else
                flat.setProperty (prefix + key.toString(), value);
        }
    }
}
} // namespace

juce::var flattenState (const juce::var& state)
{
    juce::var flat;
    JsonState::createObject (flat);
    flattenInto (*flat.getDynamicObject(), state, {});
    return flat;
}

void JsonState::createObject (juce::var& value)
{
    value = new juce::DynamicObject();
}

void JsonState::setProperty (juce::var& object, const juce::Identifier& key, const juce::var& value)
{
    if (auto* properties = object.getDynamicObject())
        properties->setProperty (key, value);
}

void JsonState::writeToMemoryBlock (const juce::var& value,
                                    juce::MemoryBlock& block,
                                    size_t minimumSize)
{
    const auto text = juce::JSON::toString (value);
    block.replaceAll (text.toRawUTF8(), text.getNumBytesAsUTF8());
    // Only ever grows the block: 10 bytes of text with a minimum of 16 gain six zeros, and longer
    // text stays whole.
    block.ensureSize (minimumSize, true);
}

juce::Result JsonState::writeToFile (const juce::var& value, juce::File& file)
{
    // The caller's file changes too, even if the write then fails.
    if (! file.hasFileExtension (product::presetExtension))
        file = file.withFileExtension (product::presetExtension);

    return writeAtomically (file, juce::JSON::toString (value));
}

namespace
{
juce::String textBeforePadding (const juce::MemoryBlock& block)
{
    // Without a zero, the search stops at the block's end and the whole block is text.
    const auto length = std::find (block.begin(), block.end(), '\0') - block.begin();
    return juce::String::createStringFromData (block.getData(), static_cast<int> (length));
}
} // namespace

JsonDocument JsonDocument::parse (const juce::MemoryBlock& block)
{
    JsonDocument document;
    document.root = parseJson (textBeforePadding (block));
    return document;
}

JsonDocument JsonDocument::parse (const juce::MemoryBlock& block, const JsonKeyFilter& keep)
{
    JsonDocument document;
    document.root = parseJson (textBeforePadding (block), keep);
    return document;
}

juce::DynamicObject* JsonDocument::getObject() const noexcept
{
    return root.getDynamicObject();
}

bool JsonDocument::hasProperty (const juce::Identifier& key) const
{
    return root.hasProperty (key);
}

juce::var JsonDocument::getProperty (const juce::Identifier& key,
                                     const juce::var& defaultValue) const
{
    return root.getProperty (key, defaultValue);
}
