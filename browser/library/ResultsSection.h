#pragma once

#include "browser/library/PresetLibraryPage.h"

/** The count line, the table header and the list of results.

    Only as many rows exist as fit into the view; scrolling hands them other presets.
*/
class PresetLibraryPage::ResultsSection final : public juce::Component,
                                                private AdjustableTableHeader::Listener
{
public:
    ResultsSection (PresetLibraryPage&, const std::optional<ColumnWidths>& storedWidths);
    ~ResultsSection() override;

    /** Fetches the results and their order from the manager. */
    void updateResults();

    /** Brings the rows in view up to date, with their selected and favourite marks. */
    void updateRows();

    /** Scrolls as little as it takes to show the preset's row, if it has one. */
    void scrollToPreset (const std::shared_ptr<Preset>&);

    /** The widths that the user chose, now or earlier. Nothing while they follow the width. */
    [[nodiscard]] std::optional<ColumnWidths> getKeptWidths() const;

    void lookAndFeelChanged() override;
    void resized() override;

private:
    class Viewport final : public VerticalViewport
    {
    public:
        std::function<void()> onScroll;

    private:
        void visibleAreaChanged (const juce::Rectangle<int>&) override
        {
            juce::NullCheckedInvocation::invoke (onScroll);
        }
    };

    void columnsResized (AdjustableTableHeader&) override;

    void applyColumnWidths();
    void updateCountLine();
    void updateSortMarks();
    void updateContentSize();
    void addRow();
    [[nodiscard]] juce::Rectangle<int> getRowBounds (size_t index) const;

    VerdantinePresetManager& manager;
    VerdantinePresetComponent::Listener& rowListener;
    UiScale uiScale;
    VerdantineLabel countLine;
    AdjustableTableHeader header;
    VerdantineLabel emptyMessage;
    Viewport viewport;
    PresetList results;
    std::vector<std::unique_ptr<VerdantinePresetComponent>> rows;
    bool keepsWidths;
};
