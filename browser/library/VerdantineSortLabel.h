#pragma once

#include "editor/widgets/VerdantineLabel.h"

/** A column's title with its icon and sort mark. Without a title the icon itself is the mark. */
class VerdantineSortLabel final : public VerdantineLabel
{
public:
    enum class SortState
    {
        none,
        ascending,
        descending
    };

    VerdantineSortLabel (const juce::String& title, juce::Path shape, UiScale);

    void setSortState (SortState);
    [[nodiscard]] SortState getSortState() const noexcept { return state; }

    [[nodiscard]] juce::Rectangle<int> getIconArea() const;

    /** In pixels: room for the title, with the icon on one side and the mark on the other. */
    [[nodiscard]] int getMinimumWidth();

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void paintSortMark (juce::Graphics&);

    UiScale markScale;
    juce::Path icon, fittedIcon;
    SortState state = SortState::none;
};
