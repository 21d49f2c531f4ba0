/*
 * Shows which bank and filters are in effect and lets the user open the panels for them. A click
 * on a tab just asks the page to toggle a panel; the tabs light up when showSidePanel() is called.
 * updateSearchBar() copies the manager's bank and filter into the bar. Both methods end in
 * updateConnectors(), which combines the manager's state with the lit state of the tabs.
 */
#include "browser/library/SearchSection.h"

#include "editor/style/VerdantineLookAndFeel.h"

void PresetLibraryPage::SearchSection::Connector::paint (juce::Graphics& g)
{
    g.fillAll (findColour (VerdantineLookAndFeel::accentColourId));
}

PresetLibraryPage::SearchSection::SearchSection (PresetLibraryPage& page)
    : manager (page.manager),
      uiScale (page.uiScale),
      banksTab ("BANKS", uiScale),
      filtersTab ("FILTERS", uiScale),
      searchBar (uiScale)
{
    banksTab.onClick = [&page] { page.toggleSidePanel (SidePanel::Banks); };
    filtersTab.onClick = [&page] { page.toggleSidePanel (SidePanel::Filters); };
    searchBar.addListener (&page);

    addAndMakeVisible (banksTab);
    addAndMakeVisible (banksConnector);
    addAndMakeVisible (searchBar);
    addAndMakeVisible (filtersConnector);
    addAndMakeVisible (filtersTab);
}

void PresetLibraryPage::SearchSection::updateSearchBar()
{
    const auto bank = manager.getSelectedBank();
    const auto filter = manager.getFilter();

    searchBar.setBankText (bank != nullptr ? bank->name : juce::String());
    searchBar.setFilterValues (filter.category, filter.author, filter.tags);
    searchBar.setSearchText (filter.phrase);
    updateConnectors();
}

void PresetLibraryPage::SearchSection::showSidePanel (SidePanel panel)
{
    banksTab.setLit (panel == SidePanel::Banks);
    filtersTab.setLit (panel == SidePanel::Filters);
    searchBar.setBanksPanelOpen (panel == SidePanel::Banks);
    searchBar.setFiltersPanelOpen (panel == SidePanel::Filters);
    // The lines depend on isLit(), so this has to follow both setLit() calls.
    updateConnectors();
}

void PresetLibraryPage::SearchSection::paint (juce::Graphics& g)
{
    g.fillAll (findColour (VerdantineLookAndFeel::navBarBackgroundColourId));
}

void PresetLibraryPage::SearchSection::resized()
{
    const auto tabWidth = uiScale.pixels (50);
    const auto height = uiScale.pixels (28);

    auto area =
        getLocalBounds().reduced (uiScale.pixels (16), 0).withTrimmedTop (uiScale.pixels (32));
    // Leaves a margin of 24 on both sides of each tab. At scale 1 a width of 500 gives an area of
    // 468, a bar of 272 and 98 on either side, which is 24 + 50 + 24. From a width of 728 the bar
    // stays at 500 and the sides grow.
    const auto roomForTabs = 4 * uiScale.pixels (24) + 2 * tabWidth;
    const auto barWidth = juce::jlimit (0, uiScale.pixels (500), area.getWidth() - roomForTabs);
    const auto sideWidth = (area.getWidth() - barWidth) / 2;

    banksTab.setBounds (area.removeFromLeft (sideWidth).withSizeKeepingCentre (tabWidth, height));
    filtersTab.setBounds (
        area.removeFromRight (sideWidth).withSizeKeepingCentre (tabWidth, height));
    searchBar.setBounds (area.withSizeKeepingCentre (barWidth, height));

    // One pixel high at any scale. The ends come from the bounds set above, so the tabs and the
    // bar are placed first.
    const auto line = area.withY (area.getCentreY()).withHeight (1);
    banksConnector.setBounds (line.withLeft (banksTab.getRight()).withRight (searchBar.getX()));
    filtersConnector.setBounds (line.withX (searchBar.getRight()).withRight (filtersTab.getX()));
}

void PresetLibraryPage::SearchSection::updateConnectors()
{
    const auto filter = manager.getFilter();
    const auto hasBank = manager.getSelectedBank() != nullptr;
    // The phrase does not count, so a search by text alone leaves this line hidden.
    const auto hasFilters =
        filter.category.isNotEmpty() || filter.author.isNotEmpty() || ! filter.tags.isEmpty();

    // Alpha 0 hides a line whose side has no effect. Otherwise the tab on the opposite side
    // decides its strength.
    banksConnector.setAlpha (hasBank ? drawing::alphaFor (! filtersTab.isLit()) : 0.0f);
    filtersConnector.setAlpha (hasFilters ? drawing::alphaFor (! banksTab.isLit()) : 0.0f);
}
