/*
 * Changes the filter, the sort order and the chosen bank over a library of three presets, and
 * compares the names shown, the callbacks heard and the filter stored in the instance's
 * properties. Each test gets a started instance of its own, but the steps within a test build on
 * one another.
 */
#include "tests/presets/library/LibraryFixture.h"

namespace
{
class PresetBrowsing : public LibraryFixture
{
protected:
    [[nodiscard]] juce::String results() const { return namesOf (manager.getFilteredPresets()); }

    // The order of these members is the order of the set-up. The files must exist before start()
    // has them scanned, and the two references need the instance.
    juce::File a = add ("Kit/A.vtn", { .author = "Zed", .category = "Drums", .tags = { "Dry" } });
    juce::File b = add ("Kit/B.vtn", { .author = "Amy", .category = "Drums" });
    juce::File c = add ("User/C.vtn", { .author = "Amy", .category = "Bass" });
    std::unique_ptr<Instance> instance = start();
    VerdantinePresetManager& manager = instance->manager;
    juce::PropertySet& properties = instance->owner.getInstanceProperties();
};

TEST_F (PresetBrowsing, OnlyARealChangeIsSavedAppliedAndAnnounced)
{
    // A changed filter is heard as two "results" calls, a changed sort order as one.
    constexpr auto refiltered = "results results";
    constexpr auto sorted = "results";
    const auto kit = manager.getBanks().back();
    const auto lookalike = std::make_shared<PresetBank> (*kit);

    // Each step has an action, the callbacks it causes and the names shown afterwards. Repeating
    // the category in another case, the same order or the same phrase stays silent, but a phrase
    // in another case counts as a change. While the sort flag is set, a new filter result is left
    // unsorted: "A B" until the flag is cleared, then "B A". The lookalike bank equals Kit but is
    // another object, so choosing it leaves no bank chosen, and Amy's preset from User appears.
    const std::tuple<std::function<void()>, const char*, const char*> steps[] {
        { [&] { manager.setCategoryFilter ("drums"); }, refiltered, "A B" },
        { [&] { manager.setCategoryFilter ("DRUMS"); }, "", "A B" },
        { [&] { manager.setSortOrder (SortColumn::Author, false); }, sorted, "B A" },
        { [&] { manager.setSortOrder (SortColumn::Author, false); }, "", "B A" },
        { [&] { manager.setFavourite (instance->find ("A")->getHash(), false); }, "presets",
          "B A" },
        { [&] { manager.setSortFlag (true); }, "", "B A" },
        { [&] { manager.setTagsFilter ({}); }, refiltered, "A B" },
        { [&] { manager.setSortFlag (false); }, sorted, "B A" },
        { [&] { manager.setTagsFilter ({ "dry" }); }, refiltered, "A" },
        { [&] { manager.setAuthorFilter ("Amy"); }, refiltered, "" },
        { [&] { manager.setSearchPhrase ("amy"); }, refiltered, "" },
        { [&] { manager.setSearchPhrase ("amy"); }, "", "" },
        { [&] { manager.setSearchPhrase ("AMY"); }, refiltered, "" },
        { [&] { manager.selectBank (kit); }, refiltered, "" },
        { [&] { manager.selectBank (kit); }, "", "" },
        { [&] { manager.clearFilter (false, false); }, refiltered, "B" },
        { [&] { manager.selectBank (lookalike); }, refiltered, "B C" },
        { [&] { manager.selectBank (nullptr); }, "", "B C" },
        { [&] { manager.clearFilter (true, true); }, refiltered, "B C A" },
    };

    for (auto number = 0; const auto& [step, calls, expected] : steps)
    {
        SCOPED_TRACE (number++);
        // The number has already gone up, so 1 means that no step has run yet. Only then is the
        // filter empty.
        EXPECT_EQ (manager.isFilterEmpty(), number == 1);
        step();
        EXPECT_EQ (instance->heard(), calls);
        EXPECT_EQ (results(), expected);
        // The stored filter must match after every step, including those that announce nothing.
        EXPECT_EQ (properties.getValue ("preset_filters"), manager.getFilter().toJson());
    }
}

TEST_F (PresetBrowsing, ARestoredFilterKeepsOnlyABankThatExists)
{
    manager.restoreFilterFromProperties();
    EXPECT_EQ (instance->heard(), "");

    // Kit exists, so only Amy's preset in that bank is left. "Gone" does not, so the bank is
    // dropped while the author still applies, which gives B and C.
    for (const auto& [bank, expected] : { std::pair { "Kit", "B" }, { "Gone", "B C" } })
    {
        properties.setValue ("preset_filters",
                             PresetFilter { .prefix = bank, .author = "Amy" }.toJson());
        manager.restoreFilterFromProperties();
        EXPECT_EQ (results(), expected);
    }

    EXPECT_EQ (manager.getSelectedBank(), nullptr);
}

TEST_F (PresetBrowsing, GenericIsOfferedOnce)
{
    EXPECT_EQ (manager.getCategories (false).size(), 2U);
    EXPECT_EQ (manager.getCategories (true).back(), FilterFacet { "Generic" });

    // With Generic as the filter, asking for it as an extra must not add a second entry, so both
    // lists are equal.
    manager.setCategoryFilter ("generic");
    EXPECT_EQ (manager.getCategories (true), manager.getCategories (false));
}

TEST_F (PresetBrowsing, FeaturedAuthorsAreReadWithEachNewLibrary)
{
    // The names are separated by CR LF, LF and CR, with an empty line among them. They match
    // without regard to case, and the empty line does not make an empty name featured.
    write (".featured", "Nobody\r\n\nzED\rLast");
    manager.setLibrary (manager.getAllPresets());

    // Amy would come first by name, so Zed in front shows that featured authors lead the list.
    EXPECT_EQ (manager.getPresetTree().byAuthor.front().name, "Zed");
    EXPECT_TRUE (manager.isFeatured ("LAST"));
    EXPECT_FALSE (manager.isFeatured ({}));
}
} // namespace
