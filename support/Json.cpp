#include "support/Json.h"

#include "support/AtomicFile.h"
#include "support/Product.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace
{
// Far above anything the product writes, and far below what a host's small thread stack bears.
constexpr int maximumJsonDepth = 64;
constexpr int maximumXmlDepth = 64;

// The framework's parser measures an attribute's whole text again at each entity in it, so their
// number and the document's length multiply. Its own documents need few of either.
constexpr size_t maximumXmlEntities = 256;
constexpr size_t maximumXmlLength = size_t { 1024 } * 1024;

constexpr size_t unicodeEscapeLength = 6;

// Far above the largest object the product writes, its processor state.
constexpr int maximumJsonMembers = 4096;

/** Copies JSON text with the members that a reader has no use for left out, and refuses it when
    it is nested too deeply or, without a filter, has an object too large to be one of ours. The
    framework's parser looks through an object's members before it adds one, so their number would
    otherwise cost time quadratic in the text's length. One pass, so linear in it too.

    Reads strings as the framework's parser does, single quotes included, so that the two agree on
    the structure for as long as the parser finds no error. */
class MemberFilter
{
public:
    MemberFilter (std::string_view textToRead, const JsonKeyFilter* keepToUse)
        : text (textToRead),
          keep (keepToUse)
    {
        copy.reserve (text.size());
    }

    std::optional<std::string> run()
    {
        skipSpace();

        if (at < text.size() && ! copyValue (0))
            return std::nullopt;

        return copy.append (text.substr (std::min (at, text.size())));
    }

private:
    static bool isSpace (char character)
    {
        return character == ' ' || character == '\t' || character == '\n' || character == '\r';
    }

    void skipSpace()
    {
        while (at < text.size() && isSpace (text[at]))
            ++at;
    }

    bool takes (char character)
    {
        skipSpace();

        if (at >= text.size() || text[at] != character)
            return false;

        copy += character;
        ++at;
        return true;
    }

    bool copyValue (int depth)
    {
        skipSpace();

        if (at >= text.size())
            return false;

        const auto character = text[at];

        if (character == '{' || character == '[')
            return depth < maximumJsonDepth && copyContainer (depth + 1, character == '{');

        if (character == '"' || character == '\'')
            return copyString().has_value();

        const auto start = at;

        while (at < text.size() && ! isSpace (text[at]) && text[at] != ',' && text[at] != ']'
               && text[at] != '}')
            ++at;

        copy.append (text.substr (start, at - start));
        return at > start;
    }

    /** The text between the quotes. */
    std::optional<std::string_view> copyString()
    {
        const auto quote = text[at];
        const auto start = at;

        for (++at; at < text.size(); ++at)
        {
            if (text[at] == '\\')
                ++at;
            else if (text[at] == quote)
            {
                copy.append (text.substr (start, ++at - start));
                return text.substr (start + 1, at - start - 2);
            }
        }

        return std::nullopt;
    }

    bool copyContainer (int depth, bool isObject)
    {
        const auto close = isObject ? '}' : ']';
        copy += text[at++];

        // The framework's parser takes a comma before the closing bracket too.
        for (int members = 0, kept = 0;; ++members)
        {
            if (takes (close))
                return true;

            const auto mark = copy.size();

            if (kept > 0)
                copy += ',';

            if (isObject)
            {
                skipSpace();

                // Unlike a value, a key has double quotes.
                if (at >= text.size() || text[at] != '"')
                    return false;

                const auto key = copyString();

                if (! key.has_value() || ! takes (':') || ! copyValue (depth))
                    return false;

                // The product writes its keys plainly, so one with an escape is none of them.
                if (keep != nullptr && (key->find ('\\') != key->npos || ! (*keep) (*key)))
                    copy.resize (mark);
                else
                    ++kept;

                if (keep == nullptr && members >= maximumJsonMembers)
                    return false;
            }
            else if (copyValue (depth))
                ++kept;
            else
                return false;

            skipSpace();

            if (at < text.size() && text[at] == ',')
                ++at;
            else if (at >= text.size() || text[at] != close)
                return false;
        }
    }

    const std::string_view text;
    const JsonKeyFilter* const keep;
    std::string copy;
    size_t at = 0;
};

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

namespace
{
juce::var parseFiltered (const juce::String& text, const JsonKeyFilter* keep)
{
    const auto filtered = MemberFilter (text.toRawUTF8(), keep).run();
    juce::var root;

    if (! filtered.has_value()
        || juce::JSON::parse (joinSurrogatePairs (juce::String::fromUTF8 (
                                  filtered->data(), static_cast<int> (filtered->size()))),
                              root)
               .failed())
        return {};

    return root;
}
} // namespace

juce::var parseJson (const juce::String& text)
{
    return parseFiltered (text, nullptr);
}

juce::var parseJson (const juce::String& text, const JsonKeyFilter& keep)
{
    return parseFiltered (text, &keep);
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

namespace
{
juce::String textBeforePadding (const juce::MemoryBlock& block)
{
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
