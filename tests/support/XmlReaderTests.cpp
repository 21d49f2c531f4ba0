/*
 * Holds parseXml to the framework's parser on texts that both should read, and to a null pointer
 * on those it must refuse. Accepted texts go through readAsTheFrameworkDoes, which parses them
 * twice and compares the trees. The remaining tests probe the bounds on depth, length, entities
 * and attributes, mostly with a text just inside a bound and one beyond it.
 */
#include "support/XmlReader.h"
#include "tests/helpers/Printers.h"
#include "tests/helpers/RandomText.h"

#include <gtest/gtest.h>

namespace
{
// A depth of 2 gives two start tags followed by two end tags, with nothing inside.
juce::String nested (int depth)
{
    return juce::String::repeatedString ("<a>", depth)
           + juce::String::repeatedString ("</a>", depth);
}

// One line without a header, so that a failure prints two short texts that differ just where the
// trees do.
juce::String asText (const juce::XmlElement& element)
{
    return element.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
}

/** Our tree of the text, after checking that it is the one that the framework's parser gives. */
std::unique_ptr<juce::XmlElement> readAsTheFrameworkDoes (const juce::String& text)
{
    // Cut to 120 characters, as some of the texts run to thousands.
    SCOPED_TRACE (text.substring (0, 120));
    const auto theirs = juce::parseXML (text);
    auto ours = parseXml (text);

    if (theirs == nullptr || ours == nullptr)
    {
        // Names the framework's parser if both refused, since a text it can't read is no use for
        // comparing.
        ADD_FAILURE() << (theirs == nullptr ? "theirs" : "ours") << " refused the text";
        return nullptr;
    }

    EXPECT_EQ (asText (*ours), asText (*theirs));
    // The false makes the order of the attributes count as well.
    EXPECT_TRUE (ours->isEquivalentTo (theirs.get(), false));
    return ours;
}

/** Texts that the product or the framework writes, or that a person editing a file could: each
    gives the tree that the framework's parser gives. */
TEST (XmlReader, ReadsWhatTheFrameworksParserReadsAsItReadsIt)
{
    // Covers both places for awkward characters, an attribute with quotes, a tab and line ends,
    // and the text of an inner element.
    juce::XmlElement written ("PROPERTIES");
    auto* value = written.createNewChildElement ("VALUE");
    value->setAttribute ("name", "markup & \"text\" \xc3\xa9\t\r\n");
    value->createNewChildElement ("inner")->addTextElement ("x < y");

    const juce::String texts[] {
        written.toString(),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<properties>\r\n  <VALUE "
        "name=\"last_loaded_preset_author\" val=\"Zo&#235; &amp; Co\"/>\r\n</properties>\r\n",
        R"(<a b="1" c='two "2"' d = "&lt;&gt;&amp;&quot;&apos;&#x41;&#66;&AMP;"/>)",
        "<a>\n  <b/>\n  <c>x</c>\n</a>",
        "<a> lead <b/> trail </a>",
        "<a>x<!-- a comment -->y<![CDATA[<raw & \r\n>]]>z<![CDATA[]]></a>",
        "<a>line\r\nnext\rlast &#13;&#x1F941;</a>",
        "<!-- before --><?instruction?>\n<a/>\n<!-- after -->\n",
        "<a\n    b=\"1\"\n    c=\"&#233;\"></a >",
        "<n:a-b._c x.y-z=\"\"/>",
        "<a>&#32; &#x9;</a>",
        nested (64),
    };

    // The returned tree isn't needed: the comparison has already been made inside.
    for (const auto& text : texts)
        readAsTheFrameworkDoes (text);
}

TEST (XmlReader, RefusesWhatIsTooDeepTooLargeOrNotWellFormed)
{
    // Several cases have an accepted twin in another test: depth 65 against 64, and the entity
    // against one with fewer leading zeros. The plain depth comes to 140,000 times 7, or 980,000
    // characters, below the 1,048,576 that the text of the case too long holds between its tags.
    const std::pair<const char*, juce::String> cases[] {
        // Each of these once crashed a reader that checked the text one way and built it another.
        { "comments in start tags", juce::String::repeatedString ("<a<!--/>-->>", 30'000) },
        { "instructions in start tags", juce::String::repeatedString ("<a<?/>?>>", 87'000) },
        { "an instruction that hides a closing bracket",
          juce::String::repeatedString ("<a b='1'<?'?>>", 30'000) },

        // Well formed, and short enough to be read: only the bound on the depth refuses it.
        { "plain depth", nested (140'000) },
        { "one level too deep", nested (65) },
        { "a document type", R"(<!DOCTYPE a [<!ENTITY e "&e;">]><a>&e;</a>)" },
        { "a document type inside", "<a><!DOCTYPE a></a>" },
        { "an entity longer than any", "<a>&#x00000000000041;</a>" },
        { "too long", "<a>" + juce::String::repeatedString ("x", 1024 * 1024) + "</a>" },
        { "an unknown entity", "<a>&e;</a>" },
        { "an entity without its end", "<a b=\"&amp\"/>" },
        { "a character that is none", "<a>&#0;</a>" },
        { "half a pair", "<a>&#xD800;</a>" },
        { "beyond the last character", "<a>&#x110000;</a>" },
        { "an attribute given twice", R"(<a b="1" b="2"/>)" },
        { "an attribute without quotes", "<a b=1/>" },
        { "an attribute without a value", "<a b/>" },
        { "a comment in a start tag", "<a <!-- --> b=\"1\"/>" },
        { "a space before the name", "< a/>" },
        { "another end tag", "<a></b>" },
        { "no end tag", "<a><b/>" },
        { "cut in a start tag", "<a b=\"1\"" },
        { "a comment without its end", "<a><!-- </a>" },
        { "a section without its end", "<a><![CDATA[ </a>" },
        { "text after the element", "<a/>b" },
        { "a second element", "<a/><b/>" },
        { "text alone", "text" },
        { "nothing", "" },
        { "only a comment", "<!-- -->" },
    };

    // Each text is far too long to print in some cases, so a failure gives the case's name.
    for (const auto& [name, text] : cases)
        EXPECT_EQ (parseXml (text), nullptr) << name;
}

/** The framework writes every character outside ASCII as an entity, and every double quote. */
TEST (XmlReader, ReadsWhatTheFrameworkWritesOfAnyTextWithAsManyEntitiesAsFit)
{
    juce::Random random (22);

    for (int round = 0; round < 20; ++round)
    {
        juce::XmlElement written ("a");
        // Kept to compare with the result directly, which shows a loss that both parsers might
        // share.
        const auto value = makeRandomText (random, 2'000);
        written.setAttribute ("b", value);
        written.addTextElement (makeRandomText (random, 2'000));

        // A null tree has already been reported as a failure, so it is just passed over here.
        if (const auto ours = readAsTheFrameworkDoes (written.toString()))
        {
            EXPECT_EQ (ours->getStringAttribute ("b"), value);
        }
    }

    // 70,000 entities of 6 characters and as many of 7 make 910,000, which still fits. The decimal
    // 1046 is the 0x416 expected below.
    const auto many = parseXml ("<a b=\"" + juce::String::repeatedString ("&quot;", 70'000) + "\">"
                                + juce::String::repeatedString ("&#1046;", 70'000) + "</a>");
    ASSERT_NE (many, nullptr);
    EXPECT_EQ (many->getStringAttribute ("b"), juce::String::repeatedString ("\"", 70'000));
    EXPECT_EQ (many->getAllSubText(),
               juce::String::repeatedString (juce::String::charToString (0x416), 70'000));

    // The longest entity, with leading zeros.
    EXPECT_EQ (parseXml ("<a>&#x0000000000041;</a>")->getAllSubText(), "A");
}

TEST (XmlReader, TakesAsManyElementsAsFitAndAsManyAttributesAsAnyOfOursHas)
{
    // Ten characters for each element make 900,000 in all, again within the length that is read.
    const auto many = "<a>" + juce::String::repeatedString ("<b c=\"1\"/>", 90'000) + "</a>";
    const auto root = parseXml (many);
    ASSERT_NE (root, nullptr);
    EXPECT_EQ (root->getNumChildElements(), 90'000);
    // The last child, counted from 0, shows that the list was read through to its end.
    EXPECT_EQ (root->getChildElement (89'999)->getStringAttribute ("c"), "1");

    // Numbers the names a0, a1 and so on, because a name given twice would be refused for that and
    // not for the count.
    const auto withAttributes = [] (int count)
    {
        juce::String text ("<a");

        for (int index = 0; index < count; ++index)
            text << " a" << index << "=\"\"";

        return text + "/>";
    };

    // The bound lies exactly here: 256 attributes are read and one more is refused.
    EXPECT_NE (parseXml (withAttributes (256)), nullptr);
    EXPECT_EQ (parseXml (withAttributes (257)), nullptr);
}
} // namespace
