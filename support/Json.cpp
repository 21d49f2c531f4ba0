#include "support/Json.h"

#include "support/AtomicFile.h"
#include "support/Product.h"

#include <algorithm>

namespace
{
// Far above anything the product writes, and far below what a host's small thread stack bears.
constexpr int maximumJsonDepth = 64;
constexpr int maximumXmlTags = 256;

/** Reads strings as the framework's parser does, single quotes included, so that the two agree on
    what is a bracket for as long as the parser finds no error. */
bool isNestedTooDeeply (const juce::String& text)
{
    int depth = 0;
    juce::juce_wchar openQuote = 0;
    bool escaped = false;

    for (auto position = text.getCharPointer(); ! position.isEmpty();)
    {
        const auto character = position.getAndAdvance();

        if (openQuote != 0)
        {
            if (character == openQuote && ! escaped)
                openQuote = 0;

            escaped = character == '\\' && ! escaped;
        }
        else if (character == '"' || character == '\'')
            openQuote = character;
        else if (character == ']' || character == '}')
            --depth;
        else if ((character == '[' || character == '{') && ++depth > maximumJsonDepth)
            return true;
    }

    return false;
}

void flattenInto (juce::DynamicObject& flat, const juce::var& state, const juce::String& prefix)
{
    if (auto* object = state.getDynamicObject())
    {
        for (const auto& [key, value] : object->getProperties())
        {
            if (value.getDynamicObject() != nullptr)
                flattenInto (flat, value, key.toString());
            else
                flat.setProperty (prefix + key.toString(), value);
        }
    }
}
} // namespace

juce::var parseJson (const juce::String& text)
{
    juce::var root;

    if (isNestedTooDeeply (text) || juce::JSON::parse (text, root).failed())
        return {};

    return root;
}

std::unique_ptr<juce::XmlElement> parseXml (const juce::String& text)
{
    // The number of tags bounds the depth, unless a document type defines entities that make more.
    if (text.retainCharacters ("<").length() > maximumXmlTags || text.contains ("<!DOCTYPE"))
        return nullptr;

    return juce::parseXML (text);
}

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
    block.ensureSize (minimumSize, true);
}

juce::Result JsonState::writeToFile (const juce::var& value, juce::File& file)
{
    if (! file.hasFileExtension (product::presetExtension))
        file = file.withFileExtension (product::presetExtension);

    return writeAtomically (file, juce::JSON::toString (value));
}

JsonDocument JsonDocument::parse (const juce::MemoryBlock& block)
{
    const auto length = std::find (block.begin(), block.end(), '\0') - block.begin();

    JsonDocument document;
    document.root =
        parseJson (juce::String::createStringFromData (block.getData(), static_cast<int> (length)));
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
