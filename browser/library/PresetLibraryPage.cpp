/*
 * Connects the preset manager to the sections of the page, in both directions. Clicks and typing
 * arrive through the listener methods, which only change the manager; the sections are not touched
 * there, apart from the choice of side panel. The manager's changes come back through
 * libraryChanges as a set of bits, and showChanges() refreshes just the sections that those bits
 * concern. The filters, the banks and the preview share one area, and showSidePanel() decides
 * which of them is seen. Column widths and favourites are saved when the page is hidden and again
 * when it is destroyed.
 */
#include "browser/library/PresetLibraryPage.h"

#include "browser/library/BanksSection.h"
#include "browser/library/FiltersSection.h"
#include "browser/library/NavComponent.h"
#include "browser/library/ResultsSection.h"
#include "browser/library/SearchSection.h"
#include "browser/widgets/PresetPreview.h"
#include "browser/widgets/ShownCreator.h"
#include "editor/style/VerdantineLookAndFeel.h"
#include "processor/VerdantineAudioProcessor.h"

namespace
{
constexpr const char* columnWidthsKey = "library_column_widths";
constexpr const char* scanTitle = "Preset scan in progress";
constexpr float searchRowHeight = 76.0f;
constexpr float overlayAlpha = 0.8f;
constexpr PresetPreview::Margins previewMargins { .top = 16.0f, .bottom = 32.0f };

// A click on the active criterion clears it, and any other click replaces it. With "Bass" active,
// clicking "bass" gives an empty string, while clicking "Lead" gives "Lead".
juce::String toggled (const juce::String& criterion, const juce::String& clicked)
{
    return criterion.equalsIgnoreCase (clicked) ? juce::String() : clicked;
}

juce::StringArray toggled (juce::StringArray tags, const juce::String& clicked)
{
    if (tags.contains (clicked, true))
        tags.removeString (clicked, false);
    else
        tags.add (clicked);

    return tags;
}
} // namespace

// The order of the members matters. The sections read manager and uiScale from the half-built
// page, and loadColumnWidths() needs processor, so those three are declared first. libraryChanges
// is declared last and so is destroyed first, before the sections that its callback uses.
PresetLibraryPage::PresetLibraryPage (VerdantineAudioProcessor& owner,
                                      std::unique_ptr<juce::Component> previewPage,
                                      ManagedTimerSource& timerSource,
                                      VerdantineParameterBool* activeParameter)
    : processor (owner),
      manager (owner.getPresetManager()),
      uiScale (owner.getSettings().uiScale),
      navigation (std::make_unique<NavComponent> (*this, activeParameter, timerSource)),
      searchSection (std::make_unique<SearchSection> (*this)),
      previewSection (
          std::make_unique<PreviewSection> (std::move (previewPage), previewMargins, uiScale)),
      resultsSection (std::make_unique<ResultsSection> (*this, loadColumnWidths())),
      filtersSection (std::make_unique<FiltersSection> (*this)),
      banksSection (std::make_unique<BanksSection> (manager, uiScale)),
      scanOverlay (scanTitle, scanTitle, uiScale),
      alert (uiScale),
      importFolder (manager.getPresetRoot()),
      libraryChanges (manager, [this] (unsigned changes) { showChanges (changes); })
{
    setWantsKeyboardFocus (true);
    scanOverlay.setColour (juce::Label::backgroundColourId,
                           juce::Colours::black.withAlpha (overlayAlpha));

    addAndMakeVisible (*searchSection);
    addChildComponent (*previewSection);
    addChildComponent (*filtersSection);
    addChildComponent (*banksSection);
    addAndMakeVisible (*resultsSection);
    addChildComponent (scanOverlay);
    addChildComponent (alert);

    navigation->showScanState (manager.isStartupThreadRunning(), manager.getScanStatus().progress);
    // Run once by hand so that the visibility of the three panels agrees with the initial value of
    // sidePanel, since all of them were added hidden.
    showSidePanel (sidePanel);
}

PresetLibraryPage::~PresetLibraryPage()
{
    // Covers a page that is destroyed without pageHidden() having run.
    manager.saveFavourites();
    saveColumnWidths();
}

void PresetLibraryPage::importFile (const juce::File& file)
{
    // Remembered before the outcome is known, so that the next file dialog opens in the same
    // folder even after a failed import.
    importFolder = file.getParentDirectory();

    if (const auto result = manager.importPreset (file); result.failed())
        alert.showNotice ("IMPORT FAILED", result.getErrorMessage());
    else
        exitPage();
}

VerdantinePage::NavigationComponent* PresetLibraryPage::getNavigationComponent()
{
    return navigation.get();
}

void PresetLibraryPage::pageShown (Host& window)
{
    VerdantinePage::pageShown (window);
    libraryChanges.resume();
    // Each showing starts from the filters, whichever panel was open when the page was hidden.
    showSidePanel (SidePanel::Filters);

    // So that the arrow keys work before anything on the page has been clicked.
    if (! hasKeyboardFocus (true) && isShowing())
        grabKeyboardFocus();
}

void PresetLibraryPage::pageHidden (Host& window)
{
    VerdantinePage::pageHidden (window);
    libraryChanges.pause();
    // A notice left open would otherwise still cover the page at its next showing.
    alert.setVisible (false);
    manager.saveFavourites();
    saveColumnWidths();
}

void PresetLibraryPage::lookAndFeelChanged()
{
    // The overlay is dark in every scheme, so its text takes the lighter of the two colours.
    const auto text = findColour (VerdantineLookAndFeel::textColourId);
    const auto background = findColour (VerdantineLookAndFeel::backgroundColourId);
    scanOverlay.setColour (juce::Label::textColourId,
                           text.getBrightness() > background.getBrightness() ? text : background);
}

void PresetLibraryPage::resized()
{
    // A page without a size has nothing to divide; the layout is done when it gets one.
    if (getLocalBounds().isEmpty())
        return;

    auto results = getLocalBounds();
    auto panel = results.removeFromTop (getHeight() / 2);
    searchSection->setBounds (panel.removeFromTop (uiScale.pixels (searchRowHeight)));
    // The three panels get the same bounds, what is left of the upper half below the search row,
    // because showSidePanel() shows one at a time. The preview is also told the size of the whole
    // page, not just that of its panel.
    previewSection->setBounds (panel);
    previewSection->setPreviewSize (getWidth(), getHeight());
    filtersSection->setBounds (panel);
    banksSection->setBounds (panel);
    resultsSection->setBounds (results);
    scanOverlay.setBounds (getLocalBounds());
    alert.setBounds (getLocalBounds());
}

bool PresetLibraryPage::keyPressed (const juce::KeyPress& key)
{
    // filteredPresets is passed on by reference, so the lock is held from the moment the list is
    // looked up until the neighbouring preset has been loaded from it.
    const juce::ScopedLock lock (manager.getStateLock());

    if (key.isKeyCode (juce::KeyPress::downKey))
        manager.loadNextPreset (manager.getPresetTree().filteredPresets, false);
    else if (key.isKeyCode (juce::KeyPress::upKey))
        manager.loadPreviousPreset (manager.getPresetTree().filteredPresets, false);

    return true;
}

// The three bags report to this one method, so the address of the bag tells which criterion was
// meant. A tag from any other bag is ignored.
void PresetLibraryPage::tagClicked (TagBag& bag, const juce::String& tag)
{
    const auto filter = manager.getFilter();

    if (&bag == &filtersSection->getBag (FiltersSection::Group::category))
        manager.setCategoryFilter (toggled (filter.category, tag));
    else if (&bag == &filtersSection->getBag (FiltersSection::Group::author))
        manager.setAuthorFilter (toggled (filter.author, tag));
    else if (&bag == &filtersSection->getBag (FiltersSection::Group::tags))
        manager.setTagsFilter (toggled (filter.tags, tag));
}

void PresetLibraryPage::presetClicked (VerdantinePresetComponent& row)
{
    // Held across both calls, so that no other thread that takes this lock can come between
    // loading the preset and choosing the list to step through.
    const juce::ScopedLock lock (manager.getStateLock());
    manager.loadPreset (row.getPreset(), true, true);
    manager.setNavigationList (&manager.getPresetTree().filteredPresets);
}

void PresetLibraryPage::favoriteClicked (VerdantinePresetComponent& row)
{
    manager.setFavourite (row.getPreset()->getHash(), false);
}

void PresetLibraryPage::columnClicked (AdjustableTableHeader&, int column)
{
    // The heart is a switch of its own beside the sort column: it is flipped here and leaves the
    // column and its direction alone.
    if (column == columns::heart)
    {
        manager.setSortFlag (! manager.getSortFlag());
        return;
    }

    // SortColumn counts from the name column, so the name column gives 0 and the next one 1.
    // ResultsSection::updateSortMarks() does the reverse, and both depend on the two orders
    // agreeing.
    const auto key = static_cast<SortColumn> (column - columns::name);
    // A newly chosen column starts ascending. A click on the current one turns ascending into
    // descending, and descending back into ascending.
    manager.setSortOrder (key, key == manager.getSortColumn() && ! manager.isSortDescending());
}

void PresetLibraryPage::columnAccessoryClicked (AdjustableTableHeader&, int column)
{
    if (column == columns::bank)
    {
        showSidePanel (SidePanel::Banks);
    }
    else if (column == columns::category || column == columns::author)
    {
        showSidePanel (SidePanel::Filters);
        filtersSection->scrollTo (column == columns::category ? FiltersSection::Group::category
                                                              : FiltersSection::Group::author);
    }
}

void PresetLibraryPage::searchTextChanged (PresetSearchBar& bar)
{
    manager.setSearchPhrase (bar.getSearchText());
}

void PresetLibraryPage::filtersCleared (PresetSearchBar&)
{
    manager.clearFilter (false, false);
}

// Several bits may be set in one call. The branches run from the widest refresh to the narrowest,
// so that nothing is refreshed twice for the same reason.
void PresetLibraryPage::showChanges (unsigned changes)
{
    const auto hasChanged = [changes] (unsigned any) { return (changes & any) != 0; };

    // New results also bring the rows up to date, since updateResults() ends in updateRows(). Only
    // without them do the rows need a refresh of their own for a heart or the selection.
    if (hasChanged (LibraryChanges::results))
    {
        searchSection->updateSearchBar();
        resultsSection->updateResults();
        filtersSection->updateFilters();
        banksSection->updateBanks();
    }
    else if (hasChanged (LibraryChanges::favourites | LibraryChanges::currentPreset))
    {
        resultsSection->updateRows();
    }

    if (hasChanged (LibraryChanges::currentPreset))
    {
        // Has to follow the refresh above, because the preset is looked up in the results that the
        // section holds by then.
        resultsSection->scrollToPreset (manager.getCurrentPreset());
        // This also fills the preview, which is why updatePreview() is called only in the other
        // branch.
        showSidePanel (SidePanel::Preview);
    }
    else if (hasChanged (LibraryChanges::results | LibraryChanges::presetDetails))
    {
        updatePreview();
    }

    if (hasChanged (LibraryChanges::scanState))
        updateScanState();
}

void PresetLibraryPage::updatePreview()
{
    // A hidden preview is left out of date on purpose: showSidePanel() calls this method again
    // before the preview is seen.
    if (sidePanel != SidePanel::Preview)
        return;

    const auto preset = manager.getCurrentPreset();

    // Without a preset object there is still a name to show, but no creator, bank or modified
    // state.
    if (preset == nullptr)
    {
        previewSection->setContent ({ .name = manager.getCurrentPresetName(), .isStandIn = true });
        return;
    }

    PresetSummary::Content content { .name = preset->getName(),
                                     .isModified = manager.isPresetModified() };

    // For the default preset the creator and the bank stay empty.
    if (! manager.isDefaultPresetCurrent())
    {
        content.creator = getShownCreator (*preset);
        content.bank = manager.getBankName (preset);
    }

    previewSection->setContent (std::move (content));
}

void PresetLibraryPage::updateScanState()
{
    const auto isScanning = manager.isStartupThreadRunning();
    const auto status = manager.getScanStatus();

    navigation->showScanState (isScanning, status.progress);
    scanOverlay.setVisible (isScanning);
    scanOverlay.setText (juce::String (scanTitle) + "\n" + juce::String (status.presetsFound)
                             + " presets found so far",
                         juce::dontSendNotification);
}

void PresetLibraryPage::showSidePanel (SidePanel panel)
{
    // Must come before updatePreview(), which does nothing unless sidePanel already says Preview.
    sidePanel = panel;
    updatePreview();
    previewSection->setVisible (panel == SidePanel::Preview);
    banksSection->setVisible (panel == SidePanel::Banks);
    filtersSection->setVisible (panel == SidePanel::Filters);
    searchSection->showSidePanel (panel);
}

void PresetLibraryPage::toggleSidePanel (SidePanel panel)
{
    // Asking for the panel that is already open closes it, which means going back to the preview.
    // With Banks open, Banks leads to Preview and Filters leads to Filters.
    showSidePanel (sidePanel == panel ? SidePanel::Preview : panel);
}

void PresetLibraryPage::importPreset()
{
    fileChooser.open ("Select preset to import...", importFolder, Preset::fileWildcard,
                      juce::FileBrowserComponent::openMode,
                      [this] (const juce::File& file) { importFile (file); });
}

// Called from the constructor's initialiser list, so it may use nothing but processor. Without a
// stored entry the result is empty, and the results section then fits the columns to its own
// width.
std::optional<ColumnWidths> PresetLibraryPage::loadColumnWidths() const
{
    const auto& stored = processor.getInstanceProperties();
    return stored.containsKey (columnWidthsKey)
               ? columns::fromText (stored.getValue (columnWidthsKey))
               : std::nullopt;
}

void PresetLibraryPage::saveColumnWidths()
{
    // Widths that were merely fitted to the window are not kept, so nothing is written for them
    // and an existing entry stays as it is.
    if (const auto widths = resultsSection->getKeptWidths())
        processor.getInstanceProperties().setValue (columnWidthsKey, columns::toText (*widths));
}
