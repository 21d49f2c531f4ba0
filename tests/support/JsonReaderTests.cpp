#include "support/JsonReader.h"
#include "tests/helpers/Printers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

namespace
{
juce::String nested (int depth)
{
    return juce::String::repeatedString ("[", depth) + juce::String::repeatedString ("]", depth);
}

/** The value with the type of every number in it, which the text alone would not show. */
juce::String describe (const juce::var& value)
{
    if (const auto* elements = value.getArray())
    {
        juce::StringArray described;

        for (const auto& element : *elements)
            described.add (describe (element));

        return "[" + described.joinIntoString (", ") + "]";
    }

    if (auto* object = value.getDynamicObject())
    {
        juce::StringArray described;

        for (const auto& [key, member] : object->getProperties())
            described.add (key.toString() + ": " + describe (member));

        return "{" + described.joinIntoString (", ") + "}";
    }

    const auto type = value.isInt()      ? "int "
                      : value.isInt64()  ? "int64 "
                      : value.isDouble() ? "double "
                      : value.isString() ? "string "
                      : value.isBool()   ? "bool "
                                         : "void ";
    return type + juce::JSON::toString (value);
}

/** Texts that the product or the framework writes, or that a server or a person could: each gives
    the value that the framework's parser gives. Its numbers are ones that the framework reads
    exactly in every build; where it doesn't, as for 1e300 on Windows, this reader is exact. */
TEST (JsonReader, ReadsWhatTheFrameworksParserReadsAsItReadsIt)
{
    const juce::String texts[] {
        R"({"a": 1, "b": [true, false, null], "c": "x\ny", "d": {}, "e": []})",
        R"([0, -5, 2147483647, 2147483648, -2147483648, 9007199254740993, - 3, 007])",
        R"([1.5, -0.25, 1e22, 1E-3, 2.5e+3, 0.1, 12345678901234567890.5, 1., 1.e2, 0e0, -0.0])",
        // The widest integers, and integers with leading zeros, which are no wider.
        R"([1234567890123456789, 9223372036854775807, -9223372036854775807, 999999999999999999])",
        R"([00000000000000000000012, -0000000000000000000002147483648, 0000000000000000000000])",
        R"(["\"\\\/\b\f\n\r\t\a\u00e9\u20AC\q", 'it\'s "quoted"', "nan", "-inf"])",
        "{\t\"a\" :\r\n[ 1 , 2 , ] ,\n\"b\":{\"c\":3,},}",
        R"({"a": 1, "a": 2, "b": 3})",
        "[\"Kick \xf0\x9f\xa5\x81 \xc3\xa9\"]",
        R"({"a": [1]} and what follows)",
        nested (64),
        "   ",
        "",
    };

    for (const auto& text : texts)
    {
        SCOPED_TRACE (text.substring (0, 120));
        juce::var theirs;
        ASSERT_TRUE (juce::JSON::parse (text, theirs).wasOk());
        EXPECT_EQ (describe (parseJson (text)), describe (theirs));
    }
}

TEST (JsonReader, RefusesWhatIsTooDeepOrNotJson)
{
    const std::pair<const char*, juce::String> cases[] {
        // A reader that checked the depth with fewer spaces than the framework's parser skips
        // passed these on whole, as one word.
        { "form feeds between brackets",
          "[" + juce::String::repeatedString ("\f[", 500'000) + "]" },
        { "vertical tabs between brackets",
          "[" + juce::String::repeatedString ("\v[", 500'000) + "]" },
        { "form feeds under a key",
          R"({"a": )" + juce::String::repeatedString ("\f{\"a\":", 500'000) + "}" },

        { "plain depth", nested (500'000) },
        { "one level too deep", nested (65) },
        { "a comma alone", "[1,,2]" },
        { "a comma first", "[,1]" },
        { "no comma", "[1 2]" },
        { "no colon", R"({"a" 1})" },
        { "a key in single quotes", "{'a': 1}" },
        { "an empty key", R"({"": 1})" },
        { "a word", "[nan]" },
        { "half a word", "[tru]" },
        { "a minus alone", "[-]" },
        { "a minus before a word", "[-x]" },
        { "a short escape", R"(["\u12"])" },
        { "an exponent without digits", "[1e]" },
        { "an exponent with a sign alone", "[1e+]" },
        { "a point first", "[.5]" },
        { "a plus first", "[+5]" },
        { "a second point", "[1.2.3]" },
        { "a string without its end", R"(["abc)" },
        { "a number alone", "5" },
        { "a string alone", R"("text")" },
        { "an object without its end", R"({"a": 1)" },
    };

    for (const auto& [name, text] : cases)
        EXPECT_TRUE (parseJson (text).isVoid()) << name;
}

TEST (JsonReader, JoinsTheTwoHalvesOfACharacterAndMarksAHalfAlone)
{
    EXPECT_EQ (parseJson (R"(["\ud83e\udd41\uD83D\uDD25"])")[0].toString(),
               juce::String::fromUTF8 ("\xf0\x9f\xa5\x81\xf0\x9f\x94\xa5"));
    EXPECT_EQ (parseJson (R"(["a\ud83e", "\udd41b", "\ud83e\u0041"])").getArray()->size(), 3);

    for (const auto* text : { R"(["a\ud83e"])", R"(["\udd41b"])" })
        EXPECT_TRUE (parseJson (text)[0].toString().containsChar (0xfffd)) << text;
}

/** Any exponent and any number of digits, which the framework's parser reads with an exponent that
    wraps around and with a mantissa that it cuts short. A value beyond any double's is infinite,
    and clamped into its range where it is used, as any other. */
TEST (JsonReader, ReadsAnyNumberAsTheNearestDoubleOrExactlyAsAnInteger)
{
    const auto infinity = std::numeric_limits<double>::infinity();
    const auto zeros = std::string (900, '0');
    const std::pair<std::string, juce::var> cases[] {
        { "1e4294967297", infinity },
        { "1e2147483648", infinity },
        { "1e-2147483649", 0.0 },
        { "1e-4294967297", 0.0 },
        { "-1e4294967297", -infinity },
        { "1e400", infinity },
        { "1e300", 1e300 },
        { "-1e400", -infinity },
        { "1e-400", 0.0 },
        { "1e99999999999999999999999999999", infinity },
        { "1e-99999999999999999999999999999", 0.0 },
        { "1e0000000000000000000000000003", 1000.0 },
        { "1.7976931348623157e308", std::numeric_limits<double>::max() },
        { "1.8e308", infinity },
        { "4.9406564584124654e-324", std::numeric_limits<double>::denorm_min() },
        { "2.4e-324", 0.0 },
        { "2.2250738585072014e-308", std::numeric_limits<double>::min() },

        // Mantissas far longer than any double's, which the exponent may take back.
        { "1" + zeros, infinity },
        { "-1" + zeros + ".5", -infinity },
        { "1" + zeros + "e-900", 1.0 },
        { "0." + zeros + "25e901", 2.5 },
        { "0." + zeros + "1", 0.0 },
        { "123456789012345678901234567890", 1.2345678901234568e29 },
        { "1" + std::string (1'000'000, '0') + "e-1000000", 1.0 },

        // Halfway between two doubles, which goes to the even one, and just above it.
        { "9007199254740993.0", 9007199254740992.0 },
        { "9007199254740993." + zeros + "1", 9007199254740994.0 },
        { "9007199254740993" + zeros + "1e-901", 9007199254740994.0 },

        // The integers that a 64-bit integer holds, and the first ones beyond.
        { "-9223372036854775808", std::numeric_limits<juce::int64>::min() },
        { "9223372036854775807", std::numeric_limits<juce::int64>::max() },
        { "0009223372036854775807", std::numeric_limits<juce::int64>::max() },
        { "9223372036854775808", 9223372036854775808.0 },
        { "-9223372036854775809", -9223372036854775808.0 },
        { "18446744073709551617", 18446744073709551616.0 },
        { "99999999999999999999", 1.0e20 },
    };

    // With every digit that tells one double from the next.
    const auto exactly = [] (const juce::var& value)
    {
        char digits[32] {};
        std::snprintf (digits, sizeof (digits), "%.17g", static_cast<double> (value));
        return value.isInt64() ? "int64 " + value.toString()
                               : describe (value) + " " + juce::String (digits);
    };

    for (const auto& [number, expected] : cases)
        EXPECT_EQ (exactly (parseJson ("[" + juce::String (number) + "]")[0]), exactly (expected))
            << number.substr (0, 40);
}

/** A text can't hold a zero character, which a later version or another program may still write:
    its escape must refuse neither a member that is read nor one that is skipped. */
TEST (JsonReader, ReadsTheEscapeOfAZeroCharacterAsTheReplacementCharacterKeptOrSkipped)
{
    const auto stand = juce::String::charToString (0xfffd);
    const juce::String text = R"({"state": {"text": "a\u0000b", "level": "\u0000"},)"
                              R"( "future": ["a\u0000b"], "\u0000": 1, "end": "\\u0000"})";

    const auto kept = parseJson (text, [] (std::string_view key)
                                 { return key == "state" || key == "text" || key == "end"; });
    ASSERT_TRUE (kept["state"].isObject());
    EXPECT_EQ (kept["state"]["text"].toString(), "a" + stand + "b");
    EXPECT_EQ (kept["end"].toString(), R"(\u0000)");
    EXPECT_EQ (kept.getDynamicObject()->getProperties().size(), 2);
    EXPECT_EQ (kept["state"].getDynamicObject()->getProperties().size(), 1);

    const auto whole = parseJson (text);
    EXPECT_EQ (whole["state"]["level"].toString(), stand);
    EXPECT_EQ (whole["future"][0].toString(), "a" + stand + "b");
    EXPECT_EQ (whole[juce::Identifier (stand)], juce::var (1));
}
} // namespace
