/*
 * Takes property sets through XML and back, once against the framework's own createXml and
 * restoreFromXml, and once through written text and parseXml. The sets are compared at the end, so
 * a value lost or altered in either direction shows.
 */
#include "support/PropertyValues.h"
#include "support/XmlReader.h"
#include "tests/helpers/Printers.h"
#include "tests/helpers/RandomText.h"

#include <gtest/gtest.h>

namespace
{
/** Counts the changes that it is told of. */
struct CountedProperties final : juce::PropertySet
{
    void propertyChanged() override { ++changes; }

    int changes = 0;
};

TEST (PropertyValues, RestoresWhatTheFrameworkStoresAndKeepsTheLastOfAKeyGivenTwice)
{
    juce::PropertySet theirs;
    theirs.setValue ("plain", "text & <more> \xc3\xa9");
    theirs.setValue ("empty", "");
    const auto stored = theirs.createXml ("properties");
    stored->createNewChildElement ("VALUE")->setAttribute ("name", "plain");
    // The two stored values are children 0 and 1, so this is the second element named plain.
    stored->getChildElement (2)->setAttribute ("val", "last");
    stored->createNewChildElement ("VALUE")->setAttribute ("val", "nameless");
    // This value is a child element instead of a val attribute, and must come back as its text.
    auto* markup = stored->createNewChildElement ("VALUE");
    markup->setAttribute ("name", "markup");
    markup->createNewChildElement ("tag")->setAttribute ("a", "1");

    CountedProperties ours;
    // Restoring must clear this value. Setting it already counted as a change, hence the reset.
    ours.setValue ("dropped", 1);
    ours.changes = 0;
    restoreProperties (ours, *parseXml (stored->toString()));

    // That is plain, empty and markup, without the nameless or the dropped one.
    EXPECT_EQ (ours.getAllProperties().size(), 3);
    EXPECT_EQ (ours.getValue ("plain"), "last");
    EXPECT_TRUE (ours.containsKey ("empty"));
    EXPECT_EQ (ours.getValue ("markup"), R"(<tag a="1"/>)");
    EXPECT_EQ (ours.changes, 0);

    juce::PropertySet again;
    again.restoreFromXml (*storeProperties (ours, "properties"));
    EXPECT_EQ (again.getAllProperties(), ours.getAllProperties());
}

/** As the session and the settings file store their values, and read them again. */
TEST (PropertyValues, KeepEveryTextThroughTheWriterAndTheReader)
{
    // A fixed seed gives the same texts in each run.
    juce::Random random (5);
    juce::PropertySet stored;
    stored.setValue ("quoted", juce::String::repeatedString ("\"word\" ", 130));

    for (int index = 0; index < 40; ++index)
        stored.setValue (juce::String (index) + makeRandomText (random, 20),
                         makeRandomText (random, 300));

    const auto read = parseXml (storeProperties (stored, "properties")->toString());
    ASSERT_NE (read, nullptr);
    juce::PropertySet restored;
    restoreProperties (restored, *read);
    EXPECT_EQ (restored.getAllProperties(), stored.getAllProperties());
}
} // namespace
