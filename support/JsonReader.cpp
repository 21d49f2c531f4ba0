#include "support/JsonReader.h"

#include "support/TextReading.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace
{
// Far above the largest object the product writes, its processor state. An object looks through
// its members before it adds one, so their number would otherwise cost time quadratic in it.
constexpr int maximumMembers = 4096;

constexpr size_t escapedUnitLength = 6;
constexpr juce::juce_wchar replacementCharacter = 0xfffd;
constexpr juce::int64 largestInt = 0x7fffffff;

// As many digits always fit a 64-bit integer without its sign, and the framework's parser reads
// as many exactly.
constexpr size_t digitsOfAnInteger = 19;

// More digits than the nearest double can depend on: of those after them, only whether any of
// them is not zero.
constexpr size_t significantDigits = 800;

// Of a number 0.d... times ten to a power: every double is nearer zero for a power below the
// first, and every double is below the number for a power above the second.
constexpr std::int64_t powerOfZero = -325;
constexpr std::int64_t powerOfInfinity = 310;

// Far beyond both, and far from where an exponent read digit by digit overflows.
constexpr std::int64_t largestExponent = 1'000'000'000'000'000;

bool isDigit (char character)
{
    return character >= '0' && character <= '9';
}

bool isSurrogate (juce::juce_wchar unit, juce::juce_wchar first)
{
    return unit >= first && unit < first + 0x400;
}

/** The double nearest to the digits, with a point among them or none, times ten to the power: for
    any number of digits and any power. */
double nearestDouble (std::string_view digits, std::int64_t power)
{
    std::string significant = "0.";
    auto isAfterPoint = false, dropsAny = false;

    for (const auto digit : digits)
    {
        if (digit == '.')
        {
            isAfterPoint = true;
        }
        else if (significant.size() == 2 && digit == '0')
        {
            // A zero before the first digit that counts, and after the point, moves that digit
            // one place further from the point.
            if (isAfterPoint)
                --power;
        }
        else
        {
            if (! isAfterPoint)
                ++power;

            if (significant.size() < significantDigits + 2)
                significant += digit;
            else
                dropsAny = dropsAny || digit != '0';
        }
    }

    constexpr auto infinity = std::numeric_limits<double>::infinity();

    if (significant.size() == 2 || power < powerOfZero)
        return 0.0;

    if (power > powerOfInfinity)
        return infinity;

    // The halfway between two doubles has fewer digits than are kept, so a last 1 in place of
    // those dropped rounds as they would.
    if (dropsAny)
        significant += '1';

    significant += 'e';
    significant += std::to_string (power);
    auto number = 0.0;
    const auto* end = significant.data() + significant.size();

    if (std::from_chars (significant.data(), end, number).ec == std::errc::result_out_of_range)
        return power > 0 ? infinity : 0.0;

    return number;
}

/** Reads the whole text in one pass, and builds only what is kept. */
class JsonReader
{
public:
    JsonReader (std::string_view textToRead, const JsonKeyFilter* keepToUse)
        : text (textToRead),
          keep (keepToUse)
    {
    }

    juce::var read()
    {
        skipSpace();
        juce::var root;

        if (at < text.size() && (text[at] == '{' || text[at] == '[') && ! readValue (0, &root))
            return {};

        return root;
    }

private:
    void skipSpace()
    {
        while (at < text.size() && textReading::isSpace (text[at]))
            ++at;
    }

    /** Whether the next thing after space is this character, which is then passed. */
    bool takes (char character)
    {
        skipSpace();

        if (at >= text.size() || text[at] != character)
            return false;

        ++at;
        return true;
    }

    /** With no value to fill, checks the text and builds nothing. */
    bool readValue (int depth, juce::var* value)
    {
        skipSpace();

        if (at >= text.size())
            return false;

        switch (text[at])
        {
            case '{': return depth < textReading::maximumDepth && readObject (depth + 1, value);
            case '[': return depth < textReading::maximumDepth && readArray (depth + 1, value);
            case '"':
            case '\'': return readStringValue (value);
            case 't': return readWord ("true", true, value);
            case 'f': return readWord ("false", false, value);
            case 'n': return readWord ("null", {}, value);
            default: return readNumber (value);
        }
    }

    bool readWord (std::string_view word, const juce::var& meaning, juce::var* value)
    {
        if (text.substr (at, word.size()) != word)
            return false;

        at += word.size();

        if (value != nullptr)
            *value = meaning;

        return true;
    }

    /** From the opening bracket past the closing one, reading each item between them. As in the
        framework's parser, a comma may come before the closing bracket. */
    template <typename ReadItem>
    bool readItems (char close, ReadItem&& readItem)
    {
        ++at;

        while (! takes (close))
        {
            if (! readItem())
                return false;

            if (takes (close))
                return true;

            if (! takes (','))
                return false;
        }

        return true;
    }

    bool readObject (int depth, juce::var* value)
    {
        juce::DynamicObject::Ptr object = value != nullptr ? new juce::DynamicObject() : nullptr;
        std::string key;
        int members = 0;

        const auto readMember = [&]
        {
            key.clear();
            auto hasEscapes = false;

            // Unlike a value, a key has double quotes.
            if (at >= text.size() || text[at] != '"' || ! readString (&key, hasEscapes)
                || ! takes (':'))
                return false;

            // The product writes its keys plainly, so one with an escape is none of those kept.
            const auto isKept =
                object != nullptr && (keep == nullptr || (! hasEscapes && (*keep) (key)));
            juce::var member;

            if (! readValue (depth, isKept ? &member : nullptr)
                || (keep == nullptr && ++members > maximumMembers) || (isKept && key.empty()))
                return false;

            if (isKept)
                object->setProperty (
                    juce::String::fromUTF8 (key.data(), static_cast<int> (key.size())),
                    std::move (member));

            return true;
        };

        if (! readItems ('}', readMember))
            return false;

        if (value != nullptr)
            *value = object.get();

        return true;
    }

    bool readArray (int depth, juce::var* value)
    {
        juce::Array<juce::var> elements;

        const auto readElement = [&]
        {
            juce::var element;

            if (! readValue (depth, value != nullptr ? &element : nullptr))
                return false;

            if (value != nullptr)
                elements.add (std::move (element));

            return true;
        };

        if (! readItems (']', readElement))
            return false;

        if (value != nullptr)
            *value = std::move (elements);

        return true;
    }

    bool readStringValue (juce::var* value)
    {
        auto hasEscapes = false;

        if (value == nullptr)
            return readString (nullptr, hasEscapes);

        std::string characters;

        if (! readString (&characters, hasEscapes))
            return false;

        *value = juce::String::fromUTF8 (characters.data(), static_cast<int> (characters.size()));
        return true;
    }

    /** From the opening quote past the closing one, with the escapes undone. */
    bool readString (std::string* characters, bool& hasEscapes)
    {
        const auto quote = text[at++];

        for (;;)
        {
            const auto start = at;

            while (at < text.size() && text[at] != quote && text[at] != '\\')
                ++at;

            if (characters != nullptr)
                characters->append (text.substr (start, at - start));

            if (at >= text.size())
                return false;

            if (text[at++] == quote)
                return true;

            hasEscapes = true;

            if (at >= text.size() || ! readEscape (characters))
                return false;
        }
    }

    /** After the backslash. An escape that JSON does not know stands for the character after it,
        as in the framework's parser. */
    bool readEscape (std::string* characters)
    {
        const auto escaped = text[at++];
        auto character = static_cast<juce::juce_wchar> (static_cast<unsigned char> (escaped));

        switch (escaped)
        {
            case 'a': character = '\a'; break;
            case 'b': character = '\b'; break;
            case 'f': character = '\f'; break;
            case 'n': character = '\n'; break;
            case 'r': character = '\r'; break;
            case 't': character = '\t'; break;
            case 'u':
                if (const auto unit = readUnit(); unit.has_value())
                    character = joinWithLowHalf (*unit);
                else
                    return false;
                break;
            default: break;
        }

        // A text can't hold this character; dropped, it could join the text around it into a key
        // of ours. Refused, it would refuse the whole text for a member that no one reads.
        if (character == 0)
            character = replacementCharacter;

        if (characters != nullptr)
            textReading::appendAsUtf8 (*characters, character);

        return true;
    }

    /** The four hex digits after "\u". */
    std::optional<juce::juce_wchar> readUnit()
    {
        unsigned unit = 0;
        const auto digits = text.substr (at, escapedUnitLength - 2);
        const auto* end = digits.data() + digits.size();

        if (digits.size() < escapedUnitLength - 2
            || std::from_chars (digits.data(), end, unit, 16).ptr != end)
            return std::nullopt;

        at += digits.size();
        return static_cast<juce::juce_wchar> (unit);
    }

    /** The framework writes a character beyond U+FFFF, such as an emoji, as the two halves of its
        UTF-16 form. Half of one alone is no character: it reads as the replacement character. */
    juce::juce_wchar joinWithLowHalf (juce::juce_wchar unit)
    {
        if (isSurrogate (unit, 0xdc00))
            return replacementCharacter;

        if (! isSurrogate (unit, 0xd800))
            return unit;

        if (text.substr (at, 2) != "\\u")
            return replacementCharacter;

        const auto mark = at;
        at += 2;
        const auto low = readUnit();

        if (! low.has_value() || ! isSurrogate (*low, 0xdc00))
        {
            at = mark;
            return replacementCharacter;
        }

        return 0x10000 + ((unit - 0xd800) << 10) + (*low - 0xdc00);
    }

    /** As the framework's parser reads numbers: a space may follow the minus; an integer beyond 31
        bits is 64 bits wide; one with a point or an 'e' is a double, and so is an integer too wide
        for 64 bits, which the framework's parser wraps around. */
    bool readNumber (juce::var* value)
    {
        const auto isNegative = text[at] == '-';

        if (isNegative)
        {
            ++at;
            skipSpace();
        }

        const auto start = at;
        skipDigits();

        if (at == start)
            return false;

        const auto integerEnd = at;
        const auto hasPoint = at < text.size() && text[at] == '.';

        if (hasPoint)
        {
            ++at;
            skipDigits();
        }

        const auto digits = text.substr (start, at - start);
        const auto hasExponent = at < text.size() && (text[at] == 'e' || text[at] == 'E');
        const auto power = hasExponent ? readExponent() : 0;

        if (value == nullptr)
            return true;

        if (! hasPoint && ! hasExponent)
        {
            if (const auto integer =
                    readInteger (text.substr (start, integerEnd - start), isNegative))
            {
                *value = *integer > largestInt || *integer < -largestInt
                             ? juce::var (*integer)
                             : juce::var (static_cast<int> (*integer));
                return true;
            }
        }

        const auto magnitude = nearestDouble (digits, power);
        *value = isNegative ? -magnitude : magnitude;
        return true;
    }

    void skipDigits()
    {
        while (at < text.size() && isDigit (text[at]))
            ++at;
    }

    /** At the 'e', the power of ten after it, saturated far beyond any double's. Without digits,
        it is 0, and the 'e' is left for what follows the number. */
    std::int64_t readExponent()
    {
        auto digit = at + 1;
        const auto isNegative = digit < text.size() && text[digit] == '-';

        if (digit < text.size() && (text[digit] == '-' || text[digit] == '+'))
            ++digit;

        std::int64_t power = 0;
        const auto first = digit;

        for (; digit < text.size() && isDigit (text[digit]); ++digit)
            power = std::min (largestExponent, power * 10 + (text[digit] - '0'));

        if (digit == first)
            return 0;

        at = digit;
        return isNegative ? -power : power;
    }

    /** The integer that the digits and the sign stand for, if a 64-bit one can hold it. */
    static std::optional<juce::int64> readInteger (std::string_view digits, bool isNegative)
    {
        digits.remove_prefix (std::min (digits.find_first_not_of ('0'), digits.size()));
        std::uint64_t magnitude = 0;
        constexpr auto largest =
            static_cast<std::uint64_t> (std::numeric_limits<juce::int64>::max());

        if (digits.size() > digitsOfAnInteger)
            return std::nullopt;

        // No digit is left of a zero.
        if (! digits.empty())
            std::from_chars (digits.data(), digits.data() + digits.size(), magnitude);

        if (magnitude > largest + (isNegative ? 1 : 0))
            return std::nullopt;

        // Negated without a sign, so that the lowest comes out too, whose magnitude no 64-bit
        // integer holds.
        return isNegative ? static_cast<juce::int64> (0 - magnitude)
                          : static_cast<juce::int64> (magnitude);
    }

    const std::string_view text;
    const JsonKeyFilter* const keep;
    size_t at = 0;
};
} // namespace

juce::var parseJson (const juce::String& text)
{
    return JsonReader (text.toRawUTF8(), nullptr).read();
}

juce::var parseJson (const juce::String& text, const JsonKeyFilter& keep)
{
    return JsonReader (text.toRawUTF8(), &keep).read();
}
