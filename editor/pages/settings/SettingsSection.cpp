/*
 * Lays out a heading and, in a centred column below it, the rows that addRow() has collected.
 * Lengths are held at scale 1 and turned into pixels during layout. A derived section can claim
 * space above the rows through layOutAboveRows().
 */
#include "editor/pages/settings/SettingsSection.h"

namespace
{
constexpr float headerAlpha = 0.85f;
constexpr float headerHeight = 20.0f;
constexpr float headerInset = 16.0f;
constexpr float columnWidth = 400.0f;
constexpr float rowHeight = 20.0f;
constexpr float controlWidth = 130.0f;
constexpr float captionGap = 6.0f;
} // namespace

SettingsSection::SettingsSection (const juce::String& heading, float gapAboveRows, UiScale scale)
    : uiScale (scale),
      rowGap (gapAboveRows),
      header (scale, heading, heading)
{
    header.setAlpha (headerAlpha);
    addAndMakeVisible (header);
}

VerdantineLabel& SettingsSection::addRow (const juce::String& caption, juce::Component& control)
{
    // The label is allocated on its own, so the reference returned below survives growth of the
    // vector. The control stays the caller's.
    rows.push_back ({ std::make_unique<VerdantineLabel> (caption, caption, uiScale), &control });

    auto& label = *rows.back().caption;
    label.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (label);
    addAndMakeVisible (control);
    return label;
}

juce::Rectangle<int> SettingsSection::getCentredColumn (juce::Rectangle<int> area,
                                                        float width) const
{
    // Negative when the area is narrower, which widens it instead: 300 for a width of 400 gives
    // -100, so 50 is added on each side.
    const auto spare = static_cast<float> (area.getWidth()) - uiScale.scaled (width);
    return area.reduced (static_cast<int> (spare / 2.0f), 0);
}

void SettingsSection::resized()
{
    auto area = getLocalBounds();
    header.setBounds (area.removeFromTop (uiScale.pixels (headerHeight))
                          .reduced (uiScale.pixels (headerInset), 0));

    layOutAboveRows (area);
    area = getCentredColumn (area, columnWidth);

    for (const auto& [caption, control] : rows)
    {
        area.removeFromTop (uiScale.pixels (rowGap));

        auto row = area.removeFromTop (uiScale.pixels (rowHeight));
        // The caption takes the full row, control included, so that its text can use that space
        // when the control is hidden.
        caption->setBounds (row);
        control->setBounds (row.removeFromRight (uiScale.pixels (controlWidth)));

        // A long caption is squeezed rather than run underneath its control.
        const auto covered = control->getWidth() + uiScale.pixels (captionGap);
        caption->setBorderSize ({ 0, 0, 0, control->isVisible() ? covered : 0 });
    }
}
