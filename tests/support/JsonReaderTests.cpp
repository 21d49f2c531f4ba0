#include "support/JsonReader.h"
#include "tests/helpers/Printers.h"

#include <gtest/gtest.h>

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
    the value that the framework's parser gives. */
TEST (JsonReader, ReadsWhatTheFrameworksParserReadsAsItReadsIt)
{
    const juce::String texts[] {
        R"({"a": 1, "b": [true, false, null], "c": "x\ny", "d": {}, "e": []})",
        R"([0, -5, 2147483647, 2147483648, -2147483648, 9007199254740993, - 3, 007])",
        R"([1.5, -0.25, 1e300, 1E-3, 2.5e+3, 0.1, 12345678901234567890.5])",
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
