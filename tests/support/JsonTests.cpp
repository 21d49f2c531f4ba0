/*
 * Feeds fragments repeated many times, cut short or badly nested to parseJson and parseXml, then
 * checks what JsonState, JsonDocument and flattenState make of good ones. A refused text shows as
 * a void value, or as a null pointer from the XML reader. The writing tests read back what they
 * wrote, from a memory block or a temporary folder, so writer and reader are held to each other.
 */
#include "support/Json.h"
#include "support/XmlReader.h"
#include "tests/helpers/Printers.h"
#include "tests/helpers/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
juce::String repeated (const char* text, int times)
{
    return juce::String::repeatedString (text, times);
}

TEST (Json, RefusesNestingThatWouldOverflowTheStack)
{
    // The later ones hide closing brackets in strings, to mislead a careless count.
    for (const auto* opening : { "[", R"({"a":)", R"(["]",)", "[']',", R"(["\"]",)", R"(["\\",)" })
        EXPECT_TRUE (parseJson (repeated (opening, 500'000)).isVoid()) << opening;

    EXPECT_EQ (parseXml (repeated ("<a>", 500'000)), nullptr);
    // The entity e stands for itself, so a reader that expanded it would never finish.
    EXPECT_EQ (parseXml (R"(<!DOCTYPE a [<!ENTITY e "&e;">]><a>&e;</a>)"), nullptr);
}

TEST (Json, RefusesAnObjectLargerThanOursUnlessTheReaderNamesWhatItKeeps)
{
    juce::MemoryOutputStream members;

    for (int index = 0; index < 5000; ++index)
        members << "\"m" << index << "\": [{\"m\": 1}], ";

    // Decoded, the last key would also spell kept. The expected result holds the object and not 4,
    // so an escaped spelling must not pass the filter.
    const auto text = "{" + members.toString() + R"("kept": {"m": 2, "kept": 3,}, "k\u0065pt": 4})";
    EXPECT_TRUE (parseJson (text).isVoid());
    // The filter applies at each depth: m goes even inside the kept object.
    EXPECT_EQ (
        juce::JSON::toString (parseJson (text, [] (auto key) { return key == "kept"; }), true),
        R"({"kept": {"kept": 3}})");
}

TEST (Json, TakesBracketsInTextAndLongListsForWhatTheyAre)
{
    const auto text = "it's " + repeated ("[{", 500);
    EXPECT_EQ (parseJson (R"({"a": ")" + text + R"("})")["a"].toString(), text);
    // 999 lists with commas and a last one without make 1000 elements.
    EXPECT_EQ (parseJson ("[" + repeated ("[],", 999) + "[]]").size(), 1000);
    EXPECT_TRUE (parseJson (R"({"a": 1, "b": )").isVoid());
}

TEST (Json, ReadsBackEveryCharacterThatItWrites)
{
    // The second text is raw: twelve plain characters, whose backslashes the writer must escape.
    for (const auto* utf8 : { "Kick \xf0\x9f\xa5\x81\xf0\x9f\x94\xa5 \xc3\xa9", R"(\ud83e\udd41)" })
    {
        const auto text = juce::String::fromUTF8 (utf8);
        EXPECT_EQ (parseJson (juce::JSON::toString (juce::StringArray (text)))[0].toString(), text);
    }

    for (const auto* cutShort : { R"(["\)", R"(["\ud83e)", R"(["\ud83e\udd4)" })
        EXPECT_TRUE (parseJson (cutShort).isVoid()) << cutShort;
}

TEST (Json, PadsOnlyShortBlocksAndReadsBothBack)
{
    for (const auto length : { 10, 2000 })
    {
        juce::var value;
        JsonState::createObject (value);
        JsonState::setProperty (value, "text", repeated ("x", length));

        // Starts larger than needed and full of 0xff, so a stale size or byte would show.
        juce::MemoryBlock block (5000);
        block.fillWith (0xff);
        JsonState::writeToMemoryBlock (value, block, 1000);

        // Ten characters are padded with zeros to exactly 1000 bytes; 2000 outgrow that and end at
        // their closing bracket.
        EXPECT_EQ (block.getSize() == 1000, length < 1000);
        EXPECT_EQ (block[block.getSize() - 1], length < 1000 ? '\0' : '}');
        EXPECT_EQ (JsonDocument::parse (block).getProperty ("text").toString().length(), length);
    }

    EXPECT_EQ (JsonDocument::parse ({}).getProperty ("text", 7), juce::var (7));
}

TEST (Json, WritesFilesUnderThePresetExtension)
{
    const TemporaryFolder folder;
    const auto existing = folder.write ("Kick.vtn", repeated ("old", 100));
    auto file = folder / "Kick.txt";

    // The call changes its file argument, from Kick.txt to Kick.vtn. The 300 old characters must
    // leave no remainder.
    ASSERT_TRUE (JsonState::writeToFile (parseJson (R"({"a": 1})"), file).wasOk());
    EXPECT_EQ (file, existing);
    EXPECT_EQ (file.loadFileAsString().removeCharacters (" \r\n"), R"({"a":1})");
}

TEST (Json, FlattensUnderTheNearestEnclosingKey)
{
    const auto state = parseJson (R"({"a": [1], "b": {"c": 2, "d": {"e": 3}}, "bc": 4})");
    // c under b becomes bc, whose 2 the later bc replaces with 4. e becomes de, not bde.
    EXPECT_EQ (juce::JSON::toString (flattenState (state), true),
               R"({"a": [1], "bc": 4, "de": 3})");
    EXPECT_EQ (juce::JSON::toString (flattenState (5), true), "{}");
}
} // namespace
