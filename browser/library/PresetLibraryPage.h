#pragma once

#include "browser/library/AdjustableTableHeader.h"
#include "browser/library/LibraryChanges.h"
#include "browser/library/PresetSearchBar.h"
#include "browser/library/VerdantinePresetComponent.h"
#include "browser/widgets/PresetFileChooser.h"
#include "browser/widgets/TagBag.h"
#include "editor/pages/PageAlert.h"
#include "editor/pages/VerdantinePage.h"

class ManagedTimerSource;
class PresetPreview;
class VerdantineAudioProcessor;
class VerdantineParameterBool;

/** The page for browsing the library: a search row, a side panel and the list of results.

    It holds no preset data of its own. It follows the preset manager one turn of the message loop
    later, and not at all while it is hidden: it catches up when it is shown. Message thread only.
*/
class PresetLibraryPage final : public VerdantinePage,
                                private TagBag::Listener,
                                private VerdantinePresetComponent::Listener,
                                private AdjustableTableHeader::Listener,
                                private PresetSearchBar::Listener
{
public:
    enum class SidePanel
    {
        Preview,
        Banks,
        Filters
    };

    class NavComponent;
    class SearchSection;
    using PreviewSection = PresetPreview;
    class ResultsSection;
    class FiltersSection;
    class BanksSection;

    PresetLibraryPage (VerdantineAudioProcessor&,
                       std::unique_ptr<juce::Component> previewPage,
                       ManagedTimerSource&,
                       VerdantineParameterBool* activeParameter);
    ~PresetLibraryPage() override;

    /** What IMPORT does with the chosen file: the page closes, or says why it could not. */
    void importFile (const juce::File&);

    [[nodiscard]] bool showsPresetBar() const override { return true; }
    [[nodiscard]] NavigationComponent* getNavigationComponent() override;
    void pageShown (Host&) override;
    void pageHidden (Host&) override;

    void lookAndFeelChanged() override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    void tagClicked (TagBag&, const juce::String& tag) override;
    void presetClicked (VerdantinePresetComponent&) override;
    void favoriteClicked (VerdantinePresetComponent&) override;
    void columnClicked (AdjustableTableHeader&, int column) override;
    void columnAccessoryClicked (AdjustableTableHeader&, int column) override;
    void bankIndicatorClicked (PresetSearchBar&) override { toggleSidePanel (SidePanel::Banks); }
    void filterIndicatorClicked (PresetSearchBar&) override
    {
        toggleSidePanel (SidePanel::Filters);
    }
    void searchTextChanged (PresetSearchBar&) override;
    void filtersCleared (PresetSearchBar&) override;

    void showChanges (unsigned changes);
    void updatePreview();
    void updateScanState();
    void showSidePanel (SidePanel);
    void toggleSidePanel (SidePanel);
    void importPreset();

    [[nodiscard]] std::optional<ColumnWidths> loadColumnWidths() const;
    void saveColumnWidths();

    VerdantineAudioProcessor& processor;
    VerdantinePresetManager& manager;
    UiScale uiScale;
    std::unique_ptr<NavComponent> navigation;
    std::unique_ptr<SearchSection> searchSection;
    std::unique_ptr<PreviewSection> previewSection;
    std::unique_ptr<ResultsSection> resultsSection;
    std::unique_ptr<FiltersSection> filtersSection;
    std::unique_ptr<BanksSection> banksSection;
    SidePanel sidePanel = SidePanel::Filters;
    VerdantineLabel scanOverlay;
    PageAlert alert;
    juce::File importFolder;
    PresetFileChooser fileChooser;
    LibraryChanges libraryChanges;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetLibraryPage)
};
