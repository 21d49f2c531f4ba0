/*
 * Draws one reusable row whose content, widths and marks are set by separate calls. setPreset()
 * fills the labels and leaves the selected and favourite marks alone, so a row that gets another
 * preset needs those set again too. Clicks on the row and on the heart go to the listeners; the
 * row changes none of its own marks in response.
 */
#include "browser/library/VerdantinePresetComponent.h"

#include "browser/widgets/Notify.h"
#include "browser/widgets/Placeholders.h"
#include "editor/style/Drawing.h"
#include "editor/style/Fonts.h"
#include "editor/style/VerdantineLookAndFeel.h"

namespace
{
constexpr float fontHeight = 15.0f;
constexpr float secondaryAlpha = 0.75f;
constexpr float hoverAlpha = 0.1f;
constexpr int columnInset = 2;
} // namespace

VerdantinePresetComponent::PresetLabel::PresetLabel (UiScale scale) : uiScale (scale)
{
    setJustificationType (juce::Justification::centredLeft);
    // Clicks on the text go through to the row, whose mouseUp() handles them.
    setInterceptsMouseClicks (false, false);
}

void VerdantinePresetComponent::PresetLabel::show (const juce::String& value,
                                                   const juce::String& placeholder)
{
    // setText() repaints only when the text differs, so a real value that reads like the
    // placeholder needs this repaint to lose the italics.
    if (std::exchange (isPlaceholder, value.isEmpty()) != value.isEmpty())
        repaint();

    setText (isPlaceholder ? placeholder : value, juce::dontSendNotification);
}

void VerdantinePresetComponent::PresetLabel::paint (juce::Graphics& g)
{
    auto textFont = fonts::regular (uiScale.scaled (fontHeight));
    textFont.setItalic (isPlaceholder);

    g.setFont (textFont);
    g.setColour (findColour (textColourId).withAlpha (drawing::alphaFor (! isPlaceholder)));
    g.drawText (getText(), getLocalBounds(), getJustificationType(), true);
}

VerdantinePresetComponent::VerdantinePresetComponent (UiScale scale)
    : uiScale (scale),
      favouriteButton (5, scale),
      nameLabel (scale),
      categoryLabel (scale),
      authorLabel (scale),
      bankLabel (scale)
{
    setRepaintsOnMouseActivity (true);

    favouriteButton.onClick = [this] { notifyAll (listeners, &Listener::favoriteClicked, *this); };
    addAndMakeVisible (favouriteButton);

    for (auto* label : { &nameLabel, &categoryLabel, &authorLabel, &bankLabel })
        addAndMakeVisible (*label);
}

// The preset must not be null, since its name is read at once.
void VerdantinePresetComponent::setPreset (std::shared_ptr<Preset> newPreset,
                                           const juce::String& bankName)
{
    preset = std::move (newPreset);
    setName (preset->getName());
    nameLabel.show (getName(), {});
    categoryLabel.show (preset->getCategory(), placeholders::category);
    authorLabel.show (preset->getAuthor(), placeholders::author);
    bankLabel.show (bankName, placeholders::bank);
}

// Listeners cannot be removed again, so each has to outlive the row.
void VerdantinePresetComponent::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.add (listener);
}

void VerdantinePresetComponent::setColumnWidths (const ColumnWidths& widths)
{
    jassert (widths.size() == columns::count);
    columnWidths = widths;
    // The row's own size has not changed, so the cells must be placed by hand.
    resized();
}

void VerdantinePresetComponent::setSelected (bool isCurrentPreset)
{
    if (std::exchange (selected, isCurrentPreset) != isCurrentPreset)
        applyColours();
}

void VerdantinePresetComponent::mouseUp (const juce::MouseEvent& event)
{
    if (! event.mouseWasDraggedSinceMouseDown())
        notifyAll (listeners, &Listener::presetClicked, *this);
}

void VerdantinePresetComponent::lookAndFeelChanged()
{
    applyColours();
}

void VerdantinePresetComponent::paint (juce::Graphics& g)
{
    // Leaves out the heart, which takes the mouse itself. The labels let it through, so the tint
    // holds over them.
    if (isMouseOver (false))
        g.fillAll (findColour (VerdantineLookAndFeel::highlightColourId).withAlpha (hoverAlpha));
}

void VerdantinePresetComponent::resized()
{
    // Sums the unscaled widths and converts the sum for each cell, so that rounding does not add
    // up across the columns. With widths of 40 and 200 at scale 1, the heart spans 0 to 36 and the
    // name 42 to 238.
    auto left = 0.0f;
    auto width = columnWidths.begin();

    for (auto* cell : std::initializer_list<Component*> {
             &favouriteButton, &nameLabel, &categoryLabel, &authorLabel, &bankLabel })
    {
        const auto columnWidth = static_cast<float> (*width++);
        const auto x = cell == &favouriteButton ? 0 : uiScale.pixels (left) + columnInset;
        cell->setBounds (x, 0, std::max (0, uiScale.pixels (columnWidth) - 2 * columnInset),
                         getHeight());
        left += columnWidth;
    }
}

// The labels store the colour, so it is looked up again after a change of selection or of look and
// feel. The labels after the name are dimmed unless the row is selected.
void VerdantinePresetComponent::applyColours()
{
    const auto colour = findColour (selected ? VerdantineLookAndFeel::accentColourId
                                             : VerdantineLookAndFeel::textColourId);

    for (auto* label : { &nameLabel, &categoryLabel, &authorLabel, &bankLabel })
    {
        label->setColour (juce::Label::textColourId, colour);
        label->setAlpha (selected || label == &nameLabel ? 1.0f : secondaryAlpha);
    }
}
