#pragma once

#include "editor/widgets/VerdantineSectionHeader.h"

#include <vector>

/** A heading above a centred column of rows, each with a caption and, at its right end, a control.
    Message thread only.
*/
class SettingsSection : public juce::Component
{
public:
    void resized() override;

protected:
    static constexpr float buttonFontHeight = 13.0f;

    /** The gap above each row is given at scale 1. */
    SettingsSection (const juce::String& heading, float gapAboveRows, UiScale);

    /** Shows the control in a new last row. Returns the caption, which spans the whole row. */
    VerdantineLabel& addRow (const juce::String& caption, juce::Component& control);

    /** Lets a section take room for something of its own between the heading and the rows. */
    virtual void layOutAboveRows (juce::Rectangle<int>& /*remainingArea*/) {}

    /** The middle of an area, this wide at scale 1, even if the area is narrower. */
    [[nodiscard]] juce::Rectangle<int> getCentredColumn (juce::Rectangle<int> area,
                                                         float width) const;

    [[nodiscard]] UiScale getUiScale() const noexcept { return uiScale; }

private:
    struct Row
    {
        std::unique_ptr<VerdantineLabel> caption;
        juce::Component* control;
    };

    UiScale uiScale;
    float rowGap;
    VerdantineSectionHeader header;
    std::vector<Row> rows;
};
