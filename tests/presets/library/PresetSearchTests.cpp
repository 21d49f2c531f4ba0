/*
 * Checks filtering, facets, sorting and the preset tree on an index of five presets built in
 * memory. Rows are numbered in the order of the records: 0 kick10, 1 Kick2, 2 Snare, 3 Pad, 4
 * Init. Searching and sorting yield such row numbers, with favourites given as marks on rows, and
 * presetsAt() turns rows back into presets whose names are compared as text. Two further tests
 * hold the ranks of names against direct comparison and take a filter to JSON and back.
 */
#include "presets/library/FeaturedNames.h"
#include "presets/library/PresetSearch.h"
#include "presets/library/PresetTreeBuilder.h"
#include "tests/helpers/Printers.h"
#include "tests/presets/library/PresetNames.h"

#include <gtest/gtest.h>

namespace
{
/** A library that exists only as records. A preset's hash is its name. */
class PresetSearch : public testing::Test
{
protected:
    std::shared_ptr<Preset> record (const char* path, Preset::Creator creator) const
    {
        const auto file = root.getChildFile (path);
        return std::make_shared<Preset> (file, "pl7x", std::move (creator),
                                         file.getFileNameWithoutExtension(), false, false);
    }

    // Writes a facet as "name matching/total", the reverse of the order in which the struct holds
    // the two counts.
    static juce::String describe (const std::vector<FilterFacet>& facets)
    {
        juce::StringArray texts;

        for (const auto& [name, total, matching] : facets)
            texts.add (name + " " + juce::String (matching) + "/" + juce::String (total));

        return texts.joinIntoString (", ");
    }

    static juce::String describe (const std::vector<PresetGroup>& groups)
    {
        juce::StringArray texts;

        for (const auto& group : groups)
            texts.add (group.name + ": " + namesOf (group.presets));

        return texts.joinIntoString (", ");
    }

    static juce::String describe (const std::vector<NestedPresetGroup>& groups)
    {
        juce::StringArray texts;

        for (const auto& group : groups)
            texts.add (group.name + " (" + describe (group.groups) + ")");

        return texts.joinIntoString (" ");
    }

    juce::File root = juce::File::getCurrentWorkingDirectory().getChildFile ("Presets");

    PresetIndex index {
        { record ("Kit/kick10.vtn",
                  { .author = "zed", .category = "Drums", .tags = { "Dry", "Hard", "Dry" } }),
          record ("Kit/Sub/Kick2.vtn",
                  { .author = "Amy", .category = "Drums Loops", .tags = { "Dry" } }),
          record ("Kits/Snare.vtn",
                  { .author = "Zed", .category = "Drums", .description = "big room" }),
          record ("user/Pad.vtn", { .author = "Amy", .subcategory = "Warm", .tags = { "Hard" } }),
          record ("Init.vtn", { .category = "Zither" }) },
        root
    };

    // Marks Snare alone, since a hash that no row has is ignored.
    RowMarks favourites = index.mark ({ "Snare", "of a preset that has gone" });
};

TEST_F (PresetSearch, EachPartOfTheFilterLetsTheRightPresetsPass)
{
    const juce::String separator = juce::File::getSeparatorString();

    // A phrase is looked for within one field at a time, ignoring case: "ms lo" is in Drums Loops,
    // while "snare drums" would need the name and the category together. "sub" finds nothing, as
    // the folder below a bank is not searched. A prefix stands for whole folder names and regards
    // case, so Kit leaves out Kits. The parts of a filter have to hold together, and so do its
    // tags.
    const std::pair<PresetFilter, const char*> cases[] {
        { {}, "kick10 Kick2 Snare Pad Init" },
        { { .phrase = "KICK" }, "kick10 Kick2" },
        { { .phrase = "ms lo" }, "Kick2" },
        { { .phrase = "warm" }, "Pad" },
        { { .phrase = "amy" }, "Kick2 Pad" },
        { { .phrase = "kits" }, "Snare" },
        { { .phrase = "g ro" }, "Snare" },
        { { .phrase = "har" }, "kick10 Pad" },
        { { .phrase = ".vtn" }, "Init" },
        { { .phrase = "sub" }, "" },
        { { .phrase = "snare drums" }, "" },
        { { .phrase = "snaredrums" }, "" },
        { { .prefix = "Kit" }, "kick10 Kick2" },
        { { .prefix = "Kit" + separator + separator }, "kick10 Kick2" },
        { { .prefix = "Kit", .includeSubfolders = false }, "kick10" },
        { { .prefix = "kit" }, "" },
        { { .prefix = "no bank" }, "Init" },
        { { .includeSubfolders = false }, "Init" },
        { { .category = "drums" }, "kick10 Snare" },
        { { .author = "ZED" }, "kick10 Snare" },
        { { .tags = { "dry", "HARD" } }, "kick10" },
        { { .tags = { "Dry", "Unheard Of" } }, "" },
        { { .favouritesOnly = true }, "Snare" },
        { { .prefix = "Kit", .phrase = "kick", .author = "Amy" }, "Kick2" },
    };

    for (const auto& [filter, expected] : cases)
        EXPECT_EQ (namesOf (index.presetsAt (searchPresets (index, filter, favourites).rows)),
                   expected)
            << filter.toJson();
}

TEST_F (PresetSearch, FacetsTellHowManyPresetsEachChoiceWouldList)
{
    // Categories and authors are counted under the other parts of the filter, without the choice
    // of their own kind. With "drums loops" and "ZED" set, Drums counts the two presets by Zed,
    // and Amy counts Kick2. The chosen value leads in the filter's spelling, even as Horns 0/0.
    // Spellings of one author share a facet, empty values get none, and Dry reaches 3 since kick10
    // carries it twice.
    const std::tuple<PresetFilter, const char*, const char*, const char*> cases[] {
        { {}, "Drums 2/2, Drums Loops 1/1, Zither 1/1", "zed 2/2, Amy 2/2", "Dry 3/3, Hard 2/2" },
        { { .category = "drums loops", .author = "ZED" },
          "drums loops 0/1, Drums 2/2, Zither 0/1",
          "ZED 0/2, Amy 1/2",
          "Dry 0/3, Hard 0/2" },
        { { .category = "Horns", .tags = { "hard" } },
          "Horns 0/0, Drums 1/2, Drums Loops 0/1, Zither 0/1",
          "zed 0/2, Amy 0/2",
          "hard 0/2, Dry 0/3" },
        { { .favouritesOnly = true },
          "Drums 1/2, Drums Loops 0/1, Zither 0/1",
          "zed 1/2, Amy 0/2",
          "Dry 0/3, Hard 0/2" },
    };

    for (const auto& [filter, categories, authors, tags] : cases)
    {
        SCOPED_TRACE (filter.toJson());
        const auto found = searchPresets (index, filter, favourites);
        EXPECT_EQ (describe (found.categories), categories);
        EXPECT_EQ (describe (found.authors), authors);
        EXPECT_EQ (describe (found.tags), tags);
    }
}

TEST_F (PresetSearch, SortsNaturallyWithEmptyKeysGreatestAndFavouritesLeadingBothWays)
{
    // The first flag sorts downwards, the second puts favourites in front in either direction. In
    // the fourth case Snare leads, then comes Pad, whose empty category is greatest, then Zither,
    // Drums Loops and Drums. Equal keys fall back to the name in the same direction: authors
    // downwards give Snare before kick10.
    const std::pair<SortOrder, const char*> cases[] {
        { { SortColumn::Name, false, false }, "Init Kick2 kick10 Pad Snare" },
        { { SortColumn::Name, false, true }, "Snare Init Kick2 kick10 Pad" },
        { { SortColumn::Category, false, false }, "kick10 Snare Kick2 Init Pad" },
        { { SortColumn::Category, true, true }, "Snare Pad Init Kick2 kick10" },
        { { SortColumn::Author, true, false }, "Init Snare kick10 Pad Kick2" },
        { { SortColumn::Bank, false, false }, "Kick2 kick10 Snare Pad Init" },
    };

    for (const auto& [order, expected] : cases)
        EXPECT_EQ (
            namesOf (index.presetsAt (sortPresets (index, { 0, 1, 2, 3, 4 }, order, favourites))),
            expected);
}

TEST_F (PresetSearch, TheTreePutsFavouritesAndFeaturedAuthorsFirstAndCatchAllsLast)
{
    // Rows 0 to 2 become the filtered list. "ZED" moves zed before Amy in spite of its case, while
    // "unknown", the name of the group for presets without an author, stays last although it is
    // featured.
    const auto tree =
        buildPresetTree (index, { 0, 1, 2 }, favourites, FeaturedNames ({ "ZED", "unknown" }));

    EXPECT_EQ (namesOf (tree.allPresets), "Snare Init Kick2 kick10 Pad");
    EXPECT_EQ (namesOf (tree.favouritePresets), "Snare");
    EXPECT_EQ (namesOf (tree.filteredPresets), "Snare Kick2 kick10");
    EXPECT_EQ (namesOf (tree.userPresets), "Pad");
    EXPECT_EQ (describe (tree.byCategory),
               "Drums: Snare kick10, Drums Loops: Kick2, Zither: Init, no category: Pad");
    EXPECT_EQ (describe (tree.byBank),
               "Kit (Drums: kick10, Drums Loops: Kick2) Kits (Drums: Snare) "
               "user (no category: Pad) no bank (Zither: Init)");
    EXPECT_EQ (describe (tree.byAuthor),
               "zed (Drums: Snare kick10) Amy (Drums Loops: Kick2, no category: Pad) "
               "unknown (Zither: Init)");

    // The round trip through locate() and find() has to give the very same list, as pointers are
    // compared and not contents.
    for (const auto* list :
         { &tree.userPresets, &tree.byCategory[1].presets, &tree.byBank[0].groups[1].presets,
           &tree.byAuthor[1].groups[1].presets })
        EXPECT_EQ (tree.find (tree.locate (list).value()), list);
}

TEST_F (PresetSearch, RanksAgreeWithComparingTheNamesThemselves)
{
    juce::Random random (1);
    std::vector<juce::String> names (300);

    // The first character is drawn from the seven letters and digits, so no name begins with a
    // space, hyphen or underscore.
    for (auto& name : names)
        for (auto length = 1 + random.nextInt (5); length > 0; --length)
            name += "aAbB129 -_"[random.nextInt (name.isEmpty() ? 7 : 10)];

    const NameColumn column (names);

    for (size_t a = 0; a < names.size(); ++a)
    {
        for (size_t b = 0; b < names.size(); ++b)
        {
            // Natural order has to carry over to the ranks, but not the reverse: names that it
            // holds equal may differ in rank, unless they differ in case only.
            const auto before = names[a].compareNatural (names[b]) < 0;
            ASSERT_TRUE (! before || column.rankAt (a) < column.rankAt (b))
                << names[a] << "|" << names[b];
            ASSERT_EQ (column.rankAt (a) == column.rankAt (b),
                       names[a].equalsIgnoreCase (names[b]));
        }
    }
}

TEST (PresetFilterText, IsWrittenToTheByteAndReadLeniently)
{
    const PresetFilter filter { "Kit", false, "a \"b\"", "Drums", "Amy", { "Dry", "" }, true };
    EXPECT_EQ (
        filter.toJson(),
        R"({"prefix": "Kit", "include_subfolders": false, "phrase": "a \"b\"", )"
        R"("category": "Drums", "author": "Amy", "tags": ["Dry", ""], "favorites_only": true})");
    EXPECT_EQ (PresetFilter::fromJson (filter.toJson()), filter);

    // Text that cannot be used gives the default filter: nothing at all, an array, a cut object,
    // and an object with tags of the wrong type beside an unknown key.
    for (const auto* text : { "", "[1]", R"({"phrase": "cut)", R"({"tags": "Dry", "other": 1})" })
        EXPECT_EQ (PresetFilter::fromJson (text), PresetFilter()) << text;
}
} // namespace
