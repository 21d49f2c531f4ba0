// AAX cannot be built without its closed SDK, so these make the calls that its wrapper would.

#include "tests/helpers/SourceFile.h"
#include "tests/processor/ProcessorFixture.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

namespace
{
using Set = juce::AudioChannelSet;

class AaxHost : public PellucidorFixture
{
protected:
    const std::unique_ptr<juce::XmlElement> pageTables =
        juce::parseXML (getSourceFile ("assets/PellucidorPages.xml"));

    [[nodiscard]] const juce::XmlElement& getLayouts() const
    {
        return *pageTables->getChildByName ("PageTableLayouts");
    }
};

#if JUCE_LINUX // Elsewhere the entry point would reach the user's real documents folder.
TEST_F (AaxHost, CanCreateAnInstanceOnlyToDescribeItAndDeleteItAtOnce)
{
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_AAX);
    const std::unique_ptr<juce::AudioProcessor> described (createPluginFilter());
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);

    EXPECT_EQ (described->wrapperType, juce::AudioProcessor::wrapperType_AAX);
    EXPECT_EQ (described->getName(), "Pellucidor");
    EXPECT_EQ (described->getParameters().size(), 31);

    // Without a bypass parameter of ours the wrapper adds its own, which the page table names.
    EXPECT_EQ (described->getBypassParameter(), nullptr);
}
#endif

TEST_F (AaxHost, FindsAPageTableForEveryLayoutThatItCanOffer)
{
    ASSERT_NE (pageTables, nullptr);
    std::vector<juce::String> listed, offered;

    for (const auto* plugin : getLayouts().getChildWithTagNameIterator ("Plugin"))
    {
        EXPECT_EQ (plugin->getStringAttribute ("manID"), "Vrdt");
        EXPECT_EQ (plugin->getStringAttribute ("prodID"), product::pluginCode);
        EXPECT_NE (getLayouts().getChildByAttribute (
                       "name", plugin->getChildElementAllSubText ("Layout", {})),
                   nullptr);
        listed.push_back (plugin->getStringAttribute ("plugID"));
    }

    for (const auto& main : { Set::mono(), Set::stereo() })
    {
        // An AAX sidechain is always mono.
        EXPECT_TRUE (processor.checkBusesLayoutSupported ({ { main, Set::mono() }, { main } }));

        for (const auto offline : { false, true })
        {
            const auto code = juce::ByteOrder::swapIfLittleEndian (
                processor.getAAXPluginIDForMainBusConfig (main, main, offline));
            offered.push_back (juce::String::createStringFromData (&code, sizeof (code)));
        }
    }

    EXPECT_THAT (listed, testing::UnorderedElementsAreArray (offered));
}

TEST_F (AaxHost, ReachesEveryParameterOnceThroughEachPageTable)
{
    ASSERT_NE (pageTables, nullptr);
    std::vector<juce::String> identifiers { "MasterBypassID" };

    for (const auto* each : processor.getParameters())
        identifiers.push_back (dynamic_cast<const VerdantineParameter&> (*each).paramID);

    for (const auto* table : getLayouts().getChildByName ("PTLayout")->getChildIterator())
    {
        std::vector<juce::String> onPages;

        for (const auto* page : table->getChildIterator())
        {
            EXPECT_EQ (page->getNumChildElements(), table->getIntAttribute ("pgsz"));

            for (const auto* identifier : page->getChildIterator())
                onPages.push_back (identifier->getAllSubText());
        }

        EXPECT_THAT (onPages, testing::UnorderedElementsAreArray (identifiers));
    }

    std::vector<juce::String> named;

    for (const auto* control :
         pageTables->getChildByName ("ControlNamesVariations")->getChildIterator())
    {
        named.push_back (control->getStringAttribute ("ID"));

        for (const auto* name : control->getChildIterator())
            EXPECT_LE (name->getAllSubText().length(), name->getIntAttribute ("sz"));
    }

    EXPECT_THAT (named, testing::UnorderedElementsAreArray (identifiers));
}
} // namespace
