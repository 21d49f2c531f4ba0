#include "support/Json.h"

#include "support/AtomicFile.h"
#include "support/Product.h"

#include <algorithm>
#include <charconv>

namespace
{
// Far above anything the product writes, and far below what a host's small thread stack bears.
constexpr int maximumJsonDepth = 64;
constexpr int maximumXmlDepth = 64;

// The framework's parser measures an attribute's whole text again at each entity in it, so their
// number and the document's length multiply. Its own documents need few of either.
constexpr size_t maximumXmlEntities = 256;
constexpr size_t maximumXmlLength = 1024 * 1024;

constexpr size_t unicodeEscapeLength = 6;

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

/** Whether the markup is small, stays within the depth, and declares no document type: one could
   define entities that expand without end, or name another file for the framework's parser to read.
    Walks the text once, skipping what cannot hold elements, as the framework's parser does. */
bool isSafeXml (std::string_view text)
{
    if (text.size() > maximumXmlLength
        || static_cast<size_t> (std::ranges::count (text, '&')) > maximumXmlEntities)
        return false;

    int depth = 0;

    const auto skipPast = [&] (size_t from, std::string_view end)
    {
        const auto found = text.find (end, from);
        return found == std::string_view::npos ? found : found + end.size();
    };

    for (auto at = text.find ('<'); at != std::string_view::npos; at = text.find ('<', at))
    {
        const auto rest = text.substr (at);

        if (rest.starts_with ("<!--"))
            at = skipPast (at + 4, "-->");
        else if (rest.starts_with ("<![CDATA["))
            at = skipPast (at + 9, "]]>");
        else if (rest.starts_with ("<!"))
            return false;
        else if (rest.starts_with ("<?"))
            at = skipPast (at + 2, "?>");
        else if (rest.starts_with ("</"))
        {
            --depth;
            at = skipPast (at + 2, ">");
        }
        else
        {
            char openQuote = 0;
            auto end = at + 1;

            for (; end < text.size() && (openQuote != 0 || text[end] != '>'); ++end)
                if (openQuote == 0 && (text[end] == '"' || text[end] == '\''))
                    openQuote = text[end];
                else if (text[end] == openQuote)
                    openQuote = 0;

            if (text[end - 1] != '/' && ++depth > maximumXmlDepth)
                return false;

            at = end;
        }

        if (at == std::string_view::npos)
            break;
    }

    return true;
}

/** The UTF-16 unit of the "\uXXXX" that the text starts with, or 0. */
juce::juce_wchar readUnicodeEscape (std::string_view text)
{
    unsigned unit = 0;

    if (text.size() < unicodeEscapeLength || ! text.starts_with ("\\u"))
        return 0;

    const auto* end = text.data() + unicodeEscapeLength;
    const auto isComplete = std::from_chars (text.data() + 2, end, unit, 16).ptr == end;
    return isComplete ? static_cast<juce::juce_wchar> (unit) : 0;
}

/** The framework writes a character beyond U+FFFF, such as an emoji, as two escapes, but reads
    those back as two invalid characters. This puts the character itself in their place. */
juce::String joinSurrogatePairs (const juce::String& text)
{
    const std::string_view bytes = text.toRawUTF8();
    std::string joined;
    size_t copied = 0;

    for (auto at = bytes.find ('\\'); at != std::string_view::npos; at = bytes.find ('\\', at + 2))
    {
        const auto high = readUnicodeEscape (bytes.substr (at));

        if (high < 0xd800 || high > 0xdbff)
            continue;

        const auto low = readUnicodeEscape (bytes.substr (at + unicodeEscapeLength));

        if (low < 0xdc00 || low > 0xdfff)
            continue;

        joined += bytes.substr (copied, at - copied);
        joined += juce::String::charToString (0x10000 + ((high - 0xd800) << 10) + (low - 0xdc00))
                      .toRawUTF8();
        copied = at + 2 * unicodeEscapeLength;
        at = copied - 2;
    }

    return copied == 0 ? text : juce::String (joined.append (bytes.substr (copied)));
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

    if (isNestedTooDeeply (text) || juce::JSON::parse (joinSurrogatePairs (text), root).failed())
        return {};

    return root;
}

std::unique_ptr<juce::XmlElement> parseXml (const juce::String& text)
{
    // Parsed from text, the framework's parser has no way to open another file.
    if (! isSafeXml (text.toRawUTF8()))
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
