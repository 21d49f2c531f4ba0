/*
 * Drives the library page as a user would, with clicks on chips, tiles, rows and the table's
 * header, with keys and with typing, and compares what can then be seen with what was expected.
 * The fixture opens the page, and its helpers look components up anew on each call, so they still
 * work after the page has been left and reopened. Most results are read back as one line of text,
 * such as the visible row names or the column widths, while some tests also ask the preset manager
 * or look at the files on disk.
 */
#include "tests/browser/BrowserFixture.h"

#include "browser/library/BankComponent.h"
#include "browser/library/FiltersSection.h"
#include "browser/library/ResultsSection.h"
#include "browser/widgets/PresetPreview.h"
#include "browser/widgets/TagComponent.h"
#include "tests/helpers/FakeOpener.h"
#include "tests/helpers/SourceFile.h"

namespace
{
using Row = VerdantinePresetComponent;
using Chip = TagBag::TagComponent;
using Tile = PresetLibraryPage::BanksSection::BankComponent;

class LibraryPage : public BrowserFixture
{
protected:
    // The base class has opened the editor by now, so the button is there to press.
    LibraryPage() { press ("Library"); }

    // For a library, or a cache, that has to be on disk before the editor opens.
    explicit LibraryPage (const std::function<void (Environment&)>& prepare)
        : BrowserFixture (prepare)
    {
        press ("Library");
    }

    template <typename Type>
    [[nodiscard]] Type& find (const juce::String& text = {}) const
    {
        return findShown<Type> (page(), text);
    }

    /** The names in the rows that can be seen, from the top. */
    [[nodiscard]] juce::String getRows() const
    {
        // Rows that are hidden or scrolled out of view are dropped, and the rest are sorted by
        // their position, as the order of the child components need not be that on the screen.
        auto rows = findAll<Row> (page());
        std::erase_if (rows, [] (Row* row) { return ! isReachable (*row); });
        std::ranges::sort (rows, {}, &Row::getY);

        juce::StringArray names;

        for (const auto* row : rows)
            names.add (row->getName());

        // The names are joined by single spaces, so the result is clear only for presets with
        // one-word names.
        return names.joinIntoString (" ");
    }

    // The names of all visible panels are strung together. Two panels at once would give a text
    // like "previewbanks", which matches no expected value.
    [[nodiscard]] juce::String getSidePanel() const
    {
        return juce::String (findIfShown<PresetPreview> (page()) != nullptr ? "preview" : "")
               + (findIfShown<PresetLibraryPage::BanksSection> (page()) != nullptr ? "banks" : "")
               + (findIfShown<PresetLibraryPage::FiltersSection> (page()) != nullptr ? "filters"
                                                                                     : "");
    }

    /** Chips may lie below the panel's edge. */
    void clickChip (const juce::String& text) const
    {
        pressAndRelease (find<Chip> (text), { 3, 3 }, { 3, 3 });
        pumpPendingMessages();
    }

    // Coordinates are the header's own, and a height of 10 lies within it. Dragging moves the edge
    // between two columns.
    void dragInHeader (int fromX, int toX) const
    {
        pressAndRelease (find<AdjustableTableHeader>(), { fromX, 10 }, { toX, 10 });
        pumpPendingMessages();
    }

    // A press and a release at the same place, which the header takes as a click.
    void clickHeader (int x) const { dragInHeader (x, x); }

    void pressKey (int keyCode) const
    {
        // The page has to report the key as used, otherwise it would be passed on to a parent.
        EXPECT_TRUE (page().keyPressed (juce::KeyPress (keyCode)));
        pumpPendingMessages();
    }

    [[nodiscard]] juce::TextEditor& searchField() const
    {
        return findShown<juce::TextEditor> (find<PresetSearchBar>());
    }
    [[nodiscard]] juce::String getWidths() const
    {
        return columns::toText (find<AdjustableTableHeader>().getColumnWidths());
    }
    [[nodiscard]] PresetLibraryPage& library() const
    {
        // Throws if another page is open, so it is of use only while the library is shown.
        return dynamic_cast<PresetLibraryPage&> (page());
    }
};
} // namespace

TEST_F (LibraryPage, ChipsFilterTheResultsAndShowWhatTheyWouldLeave)
{
    EXPECT_EQ (getRows(), "Bass Kick Loose Room Snare");
    EXPECT_TRUE (showsText ("5 PRESETS"));

    clickChip ("Drums");
    EXPECT_EQ (getRows(), "Kick Snare");
    EXPECT_TRUE (showsText ("2 PRESETS MATCHING CRITERIA"));
    // A chip counts what would be left if it were added: of the two drum presets only Kick is by
    // Ada.
    EXPECT_EQ (find<Chip> ("Ada").getTag().count, 1);

    // Only Room is tagged "Wide", and its category is Ambience.
    clickChip ("Wide");
    EXPECT_EQ (getRows(), "Kick Snare") << "a chip that would leave nothing is disabled";

    // Both drum presets are punchy, but only Kick is tight as well.
    clickChip ("Punchy");
    clickChip ("Tight");
    EXPECT_EQ (getRows(), "Kick");
    EXPECT_TRUE (showsText ("1 PRESET MATCHING CRITERIA"));
    // Two tags are on, beside the category.
    EXPECT_NE (findIfShown<juce::Label> (find<PresetSearchBar>(), "2"), nullptr);

    // The first three clicks take filters away again and the last one adds an author, which leaves
    // Ada's two presets.
    for (const auto* chip : { "Tight", "Punchy", "Drums", "Ada" })
        clickChip (chip);

    EXPECT_EQ (getRows(), "Kick Room");

    press ("Clear filters");
    EXPECT_TRUE (showsText ("5 PRESETS"));
    EXPECT_FALSE (showsButton ("Clear filters"));
}

TEST_F (LibraryPage, TheSearchWaitsForAPauseAndKeepsWhatIsBeingTyped)
{
    // Typed without enter(), which would pump messages before the next line can see that the
    // phrase has not been reported yet.
    searchField().insertTextAtCaret ("zz");
    EXPECT_EQ (manager.getFilter().phrase, "");
    pumpPendingMessages();
    EXPECT_TRUE (showsButton ("Clear search"));

    // New results arrive before the phrase has been reported.
    manager.setAuthorFilter ("Ada");
    // Ada has two presets, so the empty result shows that the phrase has arrived too and that both
    // filters apply.
    ASSERT_TRUE (pumpUntil ([&] { return showsText ("No presets matching criteria"); }));
    EXPECT_EQ (searchField().getText(), "zz");
    EXPECT_TRUE (showsText ("0 PRESETS MATCHING CRITERIA"));

    press ("Clear search");
    // Clearing is reported at once, without the pause that typing waits for. The author's filter
    // stays, so Kick and Room come back.
    EXPECT_EQ (manager.getFilter().phrase, "");
    EXPECT_TRUE (pumpUntil ([&] { return getRows() == "Kick Room"; }));
    EXPECT_FALSE (showsButton ("Clear search"));
}

TEST_F (LibraryPage, ATileSelectsItsBankAndTheIndicatorLeadsBackToTheTiles)
{
    press ("BANKS");
    click (find<Tile> ("Factory"));
    EXPECT_EQ (getRows(), "Kick Snare");

    press ("FILTERS");
    // The label with the bank's name is only a part of the indicator. The click goes to the
    // component around it.
    click (*findShown<juce::Label> (find<PresetSearchBar>(), "Factory").getParentComponent());
    EXPECT_EQ (getSidePanel(), "banks");

    click (find<Tile> ("All Banks"));
    EXPECT_TRUE (showsText ("5 PRESETS"));
}

TEST_F (LibraryPage, TheSidePanelFollowsTabsIconsAndLoads)
{
    // Places in the header, ten pixels into their columns. With the default widths of 30, 348,
    // 174, 174 and 174, the author's column starts at 552 and the bank's at 726.
    constexpr int bankIcon = 736, authorIcon = 562;

    // Each step starts from the panel that the one before it left open, so their order matters.
    // Pressing an open tab closes it and shows the preview, and a preset loaded while the page is
    // closed does not bring up the preview on return.
    const std::vector<std::pair<std::function<void()>, const char*>> steps {
        { [] {}, "filters" },
        { [this] { press ("BANKS"); }, "banks" },
        { [this] { press ("BANKS"); }, "preview" },
        { [this] { clickHeader (bankIcon); }, "banks" },
        { [this] { clickHeader (authorIcon); }, "filters" },
        { [this] { click (find<Row> ("Room")); }, "preview" },
        { [this]
          {
              press ("EXIT");
              load ("Kick");
              press ("Library");
          },
          "filters" },
        { [this] { press ("FILTERS"); }, "preview" }
    };

    for (size_t i = 0; i < steps.size(); ++i)
    {
        steps[i].first();
        EXPECT_EQ (getSidePanel(), steps[i].second) << "step " << i;
    }
}

TEST_F (LibraryPage, ThePreviewShowsTheCurrentPreset)
{
    // Gathers labels only. The description sits in a text editor and is checked by itself.
    const auto getTexts = [this]
    {
        juce::StringArray texts;

        for (const auto* label : findAll<juce::Label> (find<PresetSummary>()))
            texts.add (label->getText());

        texts.removeEmptyStrings();
        return texts.joinIntoString ("|");
    };

    press ("FILTERS");
    EXPECT_EQ (getTexts(), "no preset selected");

    click (find<Row> ("Kick"));
    EXPECT_EQ (getTexts(), "Kick|Drums|Ada|Punchy, Tight|Factory|https://example.invalid/ada");
    EXPECT_EQ (findShown<juce::TextEditor> (find<PresetSummary>()).getText(), "More click.");

    click (find<Row> ("Loose"));
    changeSound();
    // The asterisk marks a changed sound. The preset has no category, author, tags or bank, so
    // four placeholders follow.
    EXPECT_EQ (getTexts(), "Loose*|empty|empty|empty|empty");
    EXPECT_EQ (findIfShown<VerdantineHyperlinkLabel> (page()), nullptr);
}

TEST_F (LibraryPage, AnotherPresetsPreviewStartsAtItsName)
{
    // Sixty lines, to make the preview taller than its view.
    const auto longText = juce::String::repeatedString ("A line of the description.\n", 60);

    replaceLibrary (
        [&] (const juce::File& folder)
        {
            for (const auto* name : { "First", "Second" })
                writePresetFile (folder.getChildFile (juce::String (name) + ".vtn"),
                                 { .author = "Ada", .description = longText });
        });

    press ("FILTERS");
    click (find<Row> ("First"));
    auto& viewport = findShown<VerticalViewport> (find<PresetPreview>());
    // The furthest that the view can scroll: a content of 1000 pixels in a view of 400 would give
    // 600.
    const auto bottom = viewport.getViewedComponent()->getHeight() - viewport.getViewHeight();
    // Were it 0, the checks below would hold without any scrolling.
    ASSERT_GT (bottom, 0);

    viewport.setViewPosition (0, bottom);
    changeSound();
    EXPECT_EQ (viewport.getViewPositionY(), bottom) << "the same preset, modified";

    click (find<Row> ("Second"));
    EXPECT_EQ (viewport.getViewPositionY(), 0);
    fixture.takeSnapshot ("preview-another-preset");
}

TEST_F (LibraryPage, AClickLoadsAndTheKeysStopAtTheEndsOfTheResults)
{
    // Leaves two results, Kick above Room, so both ends are within one step.
    clickChip ("Ada");
    // The mouse moves by 40 pixels before it is let go.
    pressAndRelease (find<Row> ("Room"), { 100, 5 }, { 140, 5 });
    EXPECT_EQ (getCurrentName(), "") << "a drag is no click";

    click (find<Row> ("Room"));
    EXPECT_TRUE (find<Row> ("Room").isSelected());

    // Room is the last row, so down changes nothing. The first up goes to Kick, the second finds
    // no row above it, and space keeps the preset.
    for (const auto& [key, name] : { std::pair { juce::KeyPress::downKey, "Room" },
                                     { juce::KeyPress::upKey, "Kick" },
                                     { juce::KeyPress::upKey, "Kick" },
                                     { juce::KeyPress::spaceKey, "Kick" } })
    {
        pressKey (key);
        EXPECT_EQ (getCurrentName(), name);
    }

    EXPECT_FALSE (find<Row> ("Room").isSelected());
    // The button steps through the filtered results as well, so Room comes after Kick although
    // Loose lies between them in the whole library.
    press ("Next");
    EXPECT_EQ (getCurrentName(), "Room");
}

TEST_F (LibraryPage, AHeartMarksWithoutLoadingOrReorderingAndIsKeptOnExit)
{
    auto& heart = findShown<HeartButton> (find<Row> ("Room"));
    click (heart);
    pumpPendingMessages();

    EXPECT_TRUE (heart.isHighlighted());
    EXPECT_EQ (getCurrentName(), "");
    // The order is still the one by name, with the marked preset in its old place.
    EXPECT_EQ (getRows(), "Bass Kick Loose Room Snare");

    // Taken while the row exists, since leaving the page takes the rows out of reach.
    const auto hash = find<Row> ("Room").getPreset()->getHash();
    press ("EXIT");
    // One heart makes one hash in the file. The trim removes a line break around it.
    EXPECT_EQ (root.getChildFile (".favorites").loadFileAsString().trim(), hash);
}

TEST_F (LibraryPage, TheHeaderSorts)
{
    // Places within the first three columns, which span 0 to 30, 30 to 378 and 378 to 552.
    constexpr int heart = 15, name = 200, category = 460;
    manager.setFavourite (find<Row> ("Loose").getPreset()->getHash(), false);

    // The clicks build on each other. The list starts in ascending order, so the first click on
    // the name turns it round, with Loose ahead of the others. The heart's column then puts Loose
    // back among the rest by name. For the category only the first row is compared, and the last
    // click returns to ascending names.
    for (const auto& [x, firstRows] : { std::pair { name, "Loose Snare Room Kick Bass" },
                                        { heart, "Snare Room Loose Kick Bass" },
                                        { category, "Room" },
                                        { name, "Bass Kick Loose Room Snare" } })
    {
        clickHeader (x);
        EXPECT_TRUE (getRows().startsWith (firstRows)) << getRows();
    }

    // Only the column clicked last shows a direction.
    EXPECT_EQ (find<VerdantineSortLabel> ("NAME").getSortState(),
               VerdantineSortLabel::SortState::ascending);
    EXPECT_EQ (find<VerdantineSortLabel> ("CATEGORY").getSortState(),
               VerdantineSortLabel::SortState::none);
}

TEST_F (LibraryPage, DraggedColumnWidthsStopAtTheirMinimumAndAreRemembered)
{
    const auto& stored = fixture.getProcessor().getInstanceProperties();
    // The widths add up to 900.
    EXPECT_EQ (getWidths(), "30,348,174,174,174");

    // Tries to move the edge between the heart and the name. Nothing is stored, as no width has
    // changed.
    dragInHeader (30, 80);
    press ("EXIT");
    EXPECT_FALSE (stored.containsKey ("library_column_widths")) << "the heart's column is fixed";

    press ("Library");
    // The edge between name and category is dragged far to the right, which squeezes the category
    // down to its minimum.
    dragInHeader (378, 900);
    EXPECT_EQ (find<AdjustableTableHeader>().getColumnWidths()[columns::category],
               find<VerdantineSortLabel> ("CATEGORY").getMinimumWidth());

    // The edge has moved, so its new place is read from the label. Dropped at 328, it gives the
    // name 328 - 30 = 298 and the category 552 - 328 = 224, while the columns after them keep
    // theirs.
    dragInHeader (find<VerdantineSortLabel> ("CATEGORY").getX() - 1, 328);
    EXPECT_EQ (getWidths(), "30,298,224,174,174");
    // The cell's text starts two pixels after the column's edge at 328.
    EXPECT_EQ (findShown<juce::Label> (find<Row> ("Kick"), "Drums").getX(), 330);

    // A new editor on the same processor has only the stored widths to go by.
    fixture.open();
    fixture.setScale (2.0f);
    press ("Library");
    EXPECT_EQ (getWidths(), "30,298,224,174,174");
    // The widths are kept without the scale, but the rows are laid out with it: 2 * 328 + 2 = 658.
    EXPECT_EQ (findShown<juce::Label> (find<Row> ("Kick"), "Drums").getX(), 658);
}

TEST_F (LibraryPage, ALongListHasFewRowsThatShowTheRightPresetsWhereverItIsScrolled)
{
    replaceLibrary ([] (const juce::File& folder) { generatePresetLibrary (folder, 200); });
    const auto results = manager.getFilteredPresets();
    auto& viewport = findShown<juce::Viewport> (find<PresetLibraryPage::ResultsSection>());
    // Rows are 24 pixels high and start 28 apart. The last one has no gap below it, so 200 rows
    // take 28 * 199 + 24 = 5596.
    EXPECT_EQ (viewport.getViewedComponent()->getHeight(), 28 * 199 + 24);

    // Positions inside a row, in a gap and just past one, far down, a little back up, and beyond
    // the end, where the viewport stops at the last row.
    for (const auto position : { 0, 13, 27, 29, 3000, 2950, 100'000 })
    {
        viewport.setViewPosition (0, position);
        // A few row components are reused for all 200 presets, so their number must not grow with
        // the list.
        EXPECT_LE (findAll<Row> (page()).size(), 11u);

        // Goes down the view pixel by pixel. At y = 3000 the row is 3000 / 28 = 107 with 4 left
        // over, so preset 107 is expected. A remainder of 24 or more falls into a gap, where there
        // is no row.
        for (auto y = viewport.getViewPositionY(); y < viewport.getViewArea().getBottom(); ++y)
        {
            auto* row = dynamic_cast<Row*> (viewport.getViewedComponent()->getComponentAt (100, y));
            ASSERT_EQ (row != nullptr ? row->getPreset() : nullptr,
                       y % 28 < 24 ? results[static_cast<size_t> (y / 28)] : nullptr)
                << "at " << y;
        }
    }

    load (results[50]->getName());
    // The view was at the very end, so it moves up just until row 50 touches its top.
    EXPECT_EQ (viewport.getViewPositionY(), 50 * 28);

    // A hidden page catches up.
    press ("EXIT");
    load (results[120]->getName());
    press ("Library");
    // This time the row lies further down, so the view stops as soon as the row's lower edge, at
    // 3384, is visible.
    EXPECT_EQ (viewport.getViewArea().getBottom(), 120 * 28 + 24);
    EXPECT_TRUE (find<Row> (results[120]->getName()).isSelected());
}

TEST_F (LibraryPage, AStateRestoredOnAnotherThreadShowsOnlyOnTheMessageThread)
{
    manager.setSearchPhrase ("snare");
    juce::MemoryBlock state;
    fixture.getProcessor().getStateInformation (state);
    // Differs from the phrase in the saved state, so that restoring it has something to change.
    manager.setSearchPhrase ("kick");
    pumpPendingMessages();

    // Joined at once, and no messages are pumped meanwhile, so the rows checked next are those
    // from before the restore.
    std::thread (
        [&]
        {
            fixture.getProcessor().setStateInformation (state.getData(),
                                                        static_cast<int> (state.getSize()));
        })
        .join();
    EXPECT_EQ (getRows(), "Kick");

    // Delivers the news of the restored state. Rows and search field both follow it.
    pumpPendingMessages();
    EXPECT_EQ (getRows(), "Snare");
    EXPECT_EQ (searchField().getText(), "snare");
}

TEST_F (LibraryPage, RescanShowsItsProgressAndFindsNewFiles)
{
    writePresetFile (root.getChildFile ("New Bank/Added.vtn"));

    // The scan's outcome waits in the message queue behind the news of its start.
    findShown<juce::Button> (editor(), "RESCAN").onClick();
    EXPECT_FALSE (showsButton ("Next"));
    // Showing the page in the middle of a scan must not bring its buttons back.
    library().pageShown (fixture.getEditor());

    EXPECT_FALSE (showsButton ("RESCAN") || showsButton ("IMPORT"));

    // Three labels report the scan, each in its own words. Only their beginnings are compared, as
    // the rest may change while it runs.
    for (const auto* start : { "Scanning: ", "scanning ", "Preset scan in progress\n" })
        EXPECT_TRUE (std::ranges::any_of (findAll<juce::Label> (editor()), [&] (auto* label)
                                          { return label->getText().startsWith (start); }))
            << start;

    // The five presets of the fixture and the new one.
    ASSERT_TRUE (pumpUntil ([&] { return showsButton ("RESCAN") && showsText ("6 PRESETS"); }));
    EXPECT_TRUE (showsButton ("Next"));
    press ("BANKS");
    click (find<Tile> ("New Bank"));
    EXPECT_EQ (getRows(), "Added");
}

TEST_F (LibraryPage, AnImportClosesThePageUnlessItFails)
{
    const TemporaryFolder downloads;
    auto& libraryPage = library();

    const auto broken = downloads.write ("Broken.vtn", "not a preset");
    const auto userFolder = root.getChildFile ("User");
    const auto filesBefore = userFolder.findChildFiles (juce::File::findFiles, true);

    // Twice, because a first failure must leave the page able to report the next one.
    for (auto attempt = 0; attempt < 2; ++attempt)
    {
        libraryPage.importFile (broken);
        EXPECT_EQ (&page(), &libraryPage);
        EXPECT_TRUE (showsText ("IMPORT FAILED"));
        press ("OK");
    }

    // A refused file leaves no copy behind in the user's bank.
    EXPECT_EQ (userFolder.findChildFiles (juce::File::findFiles, true), filesBefore);

    libraryPage.importFile (writePresetFile (downloads / "Gift.vtn"));
    // Only addresses are compared from here on, as the import has closed the page.
    EXPECT_NE (&page(), &libraryPage);
    EXPECT_EQ (manager.getCurrentPreset()->getFile(), root.getChildFile ("User/Gift.vtn"));
}

#if JUCE_LINUX
TEST_F (LibraryPage, AnAuthorsLinkOpensOnlyIfItIsAWebAddress)
{
    // Stands ready before the first click, and records what would have been opened.
    const FakeOpener opener;

    replaceLibrary (
        [] (const juce::File& folder)
        {
            writePresetFile (folder.getChildFile ("Hostile.vtn"), { .authorUrl = "httpd-stop.sh" },
                             1);
            writePresetFile (folder.getChildFile ("Script.vtn"),
                             { .authorUrl = "javascript:alert(1)" }, 2);
            writePresetFile (folder.getChildFile ("Local.vtn"),
                             { .authorUrl = "file:///etc/passwd" }, 3);
            writePresetFile (folder.getChildFile ("Honest.vtn"),
                             { .authorUrl = "https://example.invalid/a?b=c" }, 4);
        });

    // Each link is clicked, whether or not it shows as one. "Hostile" begins with "http" but has
    // no scheme, and the next two have schemes other than those of the web.
    for (const auto* name : { "Hostile", "Script", "Local", "Honest" })
    {
        load (name);
        auto& link = find<VerdantineHyperlinkLabel>();
        EXPECT_EQ (link.showsLink(), juce::String (name) == "Honest") << name;
        EXPECT_FALSE (link.getText().startsWith ("http://")) << name;
        fixture.takeSnapshot (juce::String ("author-link-") + name);
        pressAndRelease (link, {}, {});
    }

    // Opening takes a moment. The whole record is then compared, so an address opened by one of
    // the earlier clicks would show up in it.
    ASSERT_TRUE (pumpUntil ([&] { return ! opener.getOpened().isEmpty(); }));
    EXPECT_EQ (opener.getOpened().joinIntoString (" "), "https://example.invalid/a?b=c");
}

/** Earlier versions put "http://" before any address, and their preset cache keeps what they made
    of one with a scheme of its own until the next scan. */
class LibraryPageOfAnEarlierCache : public LibraryPage
{
protected:
    // The cache goes into the preset root together with the presets, before the editor opens, so
    // that it is there to be read in place of a scan.
    LibraryPageOfAnEarlierCache()
        : LibraryPage (
            [] (Environment& environment)
            {
                const auto presetRoot = environment.getPresetRoot();
                writePresetFile (presetRoot.getChildFile ("Script.vtn"),
                                 { .author = "Eve", .authorUrl = "javascript:alert(1)" }, 1);
                writePresetFile (presetRoot.getChildFile ("Local.vtn"),
                                 { .author = "Eve", .authorUrl = "file:///etc/passwd" }, 2);
                writePresetFile (presetRoot.getChildFile ("Honest.vtn"),
                                 { .author = "Ada", .authorUrl = "https://example.invalid/ada" },
                                 3);
                getSourceFile ("tests/fixtures/library/earlier-cache.json")
                    .copyFileTo (presetRoot.getChildFile (".cache"));
            })
    {
    }
};

TEST_F (LibraryPageOfAnEarlierCache, AnAddressThatItMadeIsNoLink)
{
    const FakeOpener opener;

    // The same clicks as for addresses read from the files, now with those from the cache.
    for (const auto* name : { "Script", "Local", "Honest" })
    {
        load (name);
        auto& link = find<VerdantineHyperlinkLabel>();
        EXPECT_EQ (link.showsLink(), juce::String (name) == "Honest") << name;
        pressAndRelease (link, {}, {});
    }

    load ("Script");
    EXPECT_EQ (find<VerdantineHyperlinkLabel>().getText(), "http://javascript:alert(1)")
        << "read from the file, not from the cache";

    ASSERT_TRUE (pumpUntil ([&] { return ! opener.getOpened().isEmpty(); }));
    EXPECT_EQ (opener.getOpened().joinIntoString (" "), "https://example.invalid/ada");
}
#endif
