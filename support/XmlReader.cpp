#include "support/XmlReader.h"

#include "support/TextReading.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace
{
// Far above anything the product writes.
constexpr size_t maximumLength = size_t { 1024 } * 1024;

// An element looks through its attributes before it adds one. Ours have two.
constexpr int maximumAttributes = 256;

// The longest entity the reader knows, "&#x10FFFF;", with room for leading zeros. The framework
// writes every character outside ASCII as an entity, and every double quote.
constexpr size_t longestEntity = 16;

constexpr juce::juce_wchar lastCharacter = 0x10ffff;

constexpr std::string_view sectionStart = "<![CDATA[";

/** As the framework's parser judges whether text between elements holds anything. */
bool isBlank (char character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

bool isNameStart (char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z')
           || character == '_' || character == ':';
}

bool isNamePart (char character)
{
    return isNameStart (character) || (character >= '0' && character <= '9') || character == '-'
           || character == '.';
}

juce::String toString (std::string_view text)
{
    return juce::String::fromUTF8 (text.data(), static_cast<int> (text.size()));
}

/** Whether the two are the same letter, or the same character, in either case. */
bool isSameLetter (char character, char lowerCase)
{
    return (character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character) == lowerCase;
}

/** The character that a predefined or numeric entity stands for, without its '&' and ';'. The
    predefined names in upper or lower case, as the framework's parser takes them. Null for any
    other entity, or for no character. */
std::optional<juce::juce_wchar> characterOfEntity (std::string_view name)
{
    for (const auto& [predefined, character] : { std::pair { "amp", '&' },
                                                 { "lt", '<' },
                                                 { "gt", '>' },
                                                 { "quot", '"' },
                                                 { "apos", '\'' } })
        if (std::ranges::equal (name, std::string_view (predefined), isSameLetter))
            return character;

    if (! name.starts_with ('#'))
        return std::nullopt;

    const auto isHex = name.starts_with ("#x") || name.starts_with ("#X");
    const auto digits = name.substr (isHex ? 2 : 1);
    const auto* end = digits.data() + digits.size();
    unsigned character = 0;

    if (const auto [stop, error] = std::from_chars (digits.data(), end, character, isHex ? 16 : 10);
        digits.empty() || stop != end || error != std::errc() || character == 0
        || character > lastCharacter || (character >= 0xd800 && character < 0xe000))
        return std::nullopt;

    return static_cast<juce::juce_wchar> (character);
}

/** Reads the whole text in one pass, and builds the tree as it goes. */
class XmlReader
{
public:
    explicit XmlReader (std::string_view textToRead) : text (textToRead) {}

    std::unique_ptr<juce::XmlElement> read()
    {
        if (text.size() > maximumLength || ! skipMarkupAround() || ! isAtStartTag())
            return nullptr;

        auto root = readElement (1);

        if (root == nullptr || ! skipMarkupAround() || at != text.size())
            return nullptr;

        return root;
    }

private:
    [[nodiscard]] bool startsWith (std::string_view start) const
    {
        return text.substr (at).starts_with (start);
    }

    [[nodiscard]] bool isAtStartTag() const
    {
        return at + 1 < text.size() && text[at] == '<' && isNameStart (text[at + 1]);
    }

    void skipSpace()
    {
        while (at < text.size() && textReading::isSpace (text[at]))
            ++at;
    }

    /** Passes what begins here with `start` and ends with `end`, if it does. */
    bool skipPast (std::string_view start, std::string_view end)
    {
        const auto found = text.find (end, at + start.size());

        if (found == std::string_view::npos)
            return false;

        at = found + end.size();
        return true;
    }

    /** A comment or a processing instruction, if one begins here. */
    std::optional<bool> skipCommentOrInstruction()
    {
        for (const auto& [start, end] : { std::pair { "<!--", "-->" }, { "<?", "?>" } })
            if (startsWith (start))
                return skipPast (start, end);

        return std::nullopt;
    }

    /** Before and after the root, which may have a declaration of its own. */
    bool skipMarkupAround()
    {
        for (;;)
        {
            skipSpace();

            if (const auto skipped = skipCommentOrInstruction(); ! skipped.has_value())
                return true;
            else if (! *skipped)
                return false;
        }
    }

    std::string_view readName()
    {
        const auto start = at;

        while (at < text.size() && isNamePart (text[at]))
            ++at;

        return text.substr (start, at - start);
    }

    /** At the '&'. The ';' is looked for no further than the longest entity could reach, so that
        each entity costs no more than its own length, however many there are. */
    bool readEntity (std::string& characters)
    {
        const auto end = text.substr (at, longestEntity + 1).find (';');

        if (end == std::string_view::npos)
            return false;

        const auto character = characterOfEntity (text.substr (at + 1, end - 1));

        if (! character.has_value())
            return false;

        textReading::appendAsUtf8 (characters, *character);
        at += end + 1;
        return true;
    }

    /** At the start tag. */
    std::unique_ptr<juce::XmlElement> readElement (int depth)
    {
        if (depth > textReading::maximumDepth)
            return nullptr;

        ++at;
        const auto name = readName();
        auto element = std::make_unique<juce::XmlElement> (toString (name));

        if (! readAttributes (*element))
            return nullptr;

        if (startsWith ("/>"))
        {
            at += 2;
            return element;
        }

        ++at;
        return readContent (*element, name, depth) ? std::move (element) : nullptr;
    }

    /** Up to the end of the start tag. Unlike the framework's parser, takes no comment in it. */
    bool readAttributes (juce::XmlElement& element)
    {
        std::string value;

        for (int count = 0;; ++count)
        {
            skipSpace();

            if (startsWith (">") || startsWith ("/>"))
                return true;

            if (count == maximumAttributes || at >= text.size() || ! isNameStart (text[at]))
                return false;

            const auto name = toString (readName());
            skipSpace();

            if (! startsWith ("="))
                return false;

            ++at;
            skipSpace();
            value.clear();

            if (element.hasAttribute (name) || ! readQuoted (value))
                return false;

            element.setAttribute (name, toString (value));
        }
    }

    /** At the opening quote. An attribute's text keeps its line breaks, as in the framework. */
    bool readQuoted (std::string& value)
    {
        if (at >= text.size() || (text[at] != '"' && text[at] != '\''))
            return false;

        const auto quote = text[at++];

        for (;;)
        {
            const auto start = at;

            while (at < text.size() && text[at] != quote && text[at] != '&')
                ++at;

            value.append (text.substr (start, at - start));

            if (at >= text.size())
                return false;

            if (text[at] == quote)
            {
                ++at;
                return true;
            }

            if (! readEntity (value))
                return false;
        }
    }

    /** After the start tag, up to and past the end tag. Comments and processing instructions
        are passed over, so that the text around them is one. */
    bool readContent (juce::XmlElement& element, std::string_view name, int depth)
    {
        std::vector<std::unique_ptr<juce::XmlElement>> children;
        std::string characters;

        const auto endText = [&]
        {
            if (! std::ranges::all_of (characters, isBlank))
                children.emplace_back (juce::XmlElement::createTextElement (toString (characters)));

            characters.clear();
        };

        for (;;)
        {
            if (at >= text.size())
                return false;

            if (text[at] == '&')
            {
                if (! readEntity (characters))
                    return false;
            }
            else if (text[at] != '<')
            {
                readCharacters (characters);
            }
            else if (const auto skipped = skipCommentOrInstruction(); skipped.has_value())
            {
                if (! *skipped)
                    return false;
            }
            else if (startsWith ("</"))
            {
                endText();
                at += 2;

                if (readName() != name)
                    return false;

                skipSpace();

                if (! startsWith (">"))
                    return false;

                ++at;
                break;
            }
            else if (startsWith (sectionStart))
            {
                endText();
                const auto start = at + sectionStart.size();

                if (! skipPast (sectionStart, "]]>"))
                    return false;

                children.emplace_back (juce::XmlElement::createTextElement (
                    toString (text.substr (start, at - 3 - start))));
            }
            else if (isAtStartTag())
            {
                endText();
                auto child = readElement (depth + 1);

                if (child == nullptr)
                    return false;

                children.push_back (std::move (child));
            }
            else
            {
                return false;
            }
        }

        // Each child added at the end would walk along all those before it.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            element.prependChildElement (child->release());

        return true;
    }

    /** Up to the next markup or entity. A line break of CR LF or CR alone becomes LF, as in the
        framework's parser. */
    void readCharacters (std::string& characters)
    {
        const auto start = at;

        while (at < text.size() && text[at] != '<' && text[at] != '&' && text[at] != '\r')
            ++at;

        characters.append (text.substr (start, at - start));

        if (at < text.size() && text[at] == '\r')
        {
            characters += '\n';
            at += text.substr (at, 2) == "\r\n" ? 2u : 1u;
        }
    }

    const std::string_view text;
    size_t at = 0;
};
} // namespace

std::unique_ptr<juce::XmlElement> parseXml (const juce::String& text)
{
    return XmlReader (text.toRawUTF8()).read();
}
