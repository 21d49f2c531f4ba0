#pragma once

#include "browser/library/VerdantineSortLabel.h"

#include <memory>
#include <optional>
#include <vector>

/** A row of column titles whose borders can be dragged. The last column that is not fixed takes
    whatever width the others leave. Widths are for scale 1. Message thread only.
*/
class AdjustableTableHeader final : public juce::Component
{
public:
    struct Column
    {
        bool isFixed;
        int width;
        juce::String title;
        juce::Path icon;
    };

    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void columnsResized (AdjustableTableHeader&) {}
        virtual void columnClicked (AdjustableTableHeader&, int /*column*/) {}

        /** The icon of a column that has a title was clicked. */
        virtual void columnAccessoryClicked (AdjustableTableHeader&, int /*column*/) {}
    };

    AdjustableTableHeader (const std::vector<Column>&, UiScale);

    /** One width for each column. */
    void setColumnWidths (const std::vector<int>&);
    [[nodiscard]] const std::vector<int>& getColumnWidths() const noexcept { return widths; }

    [[nodiscard]] VerdantineSortLabel& getLabel (size_t column) { return *labels[column]; }

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    void mouseMove (const juce::MouseEvent& event) override { updateCursor (event); }
    void mouseEnter (const juce::MouseEvent& event) override { updateCursor (event); }
    void mouseExit (const juce::MouseEvent& event) override { updateCursor (event); }
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void resized() override;

private:
    [[nodiscard]] int unscaled (int pixels) const;

    /** A border has the index of the column to its left. */
    [[nodiscard]] std::optional<size_t> findBorderNear (int x) const;
    [[nodiscard]] std::optional<size_t> findColumnAt (int x) const;
    [[nodiscard]] std::optional<size_t> findFlexibleBefore (size_t end) const;
    [[nodiscard]] std::optional<size_t> findFlexibleAfter (size_t column) const;

    void updateCursor (const juce::MouseEvent&);

    UiScale uiScale;
    std::vector<std::unique_ptr<VerdantineSortLabel>> labels;
    std::vector<bool> isFixed;
    std::vector<int> widths, startWidths;
    std::optional<size_t> clickedColumn, draggedBorder;
    juce::ListenerList<Listener> listeners;
};
