#pragma once

#include "browser/library/PresetLibraryPage.h"
#include "editor/widgets/FilledButton.h"

/** The search bar between the BANKS and FILTERS tabs. A line joins a tab to the bar while its side
    of the filter is in effect.
*/
class PresetLibraryPage::SearchSection final : public juce::Component
{
public:
    explicit SearchSection (PresetLibraryPage&);

    void updateSearchBar();
    void showSidePanel (SidePanel);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    class Connector final : public juce::Component
    {
    public:
        void paint (juce::Graphics&) override;
    };

    void updateConnectors();

    VerdantinePresetManager& manager;
    UiScale uiScale;
    FilledButton banksTab, filtersTab;
    Connector banksConnector, filtersConnector;
    PresetSearchBar searchBar;
};
