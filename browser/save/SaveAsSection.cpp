/*
 * Lays out the top band of the save page and passes its events on to the page. The buttons and the
 * name field call the page through callbacks, while the heart changes only its own highlight. The
 * page fills the band with setPreset and switches its buttons on or off.
 */
#include "browser/save/SaveAsSection.h"

#include "editor/style/VerdantineLookAndFeel.h"

PresetSavePage::SaveAsSection::SaveAsSection (PresetSavePage& page)
    : uiScale (page.uiScale),
      heading ("SAVE AS", icons::preset(), { .iconInset = 2, .gap = 8.0f }, uiScale),
      defaultButton ("SET AS DEFAULT", uiScale),
      nameField (uiScale, "Preset name"),
      heart (2, uiScale),
      saveToUserButton ("SAVE TO USER", uiScale),
      saveAsButton ("SAVE AS ...", uiScale)
{
    nameField.centreVertically();

    // At the usual height the longer of the two texts would be cut short at some scales.
    for (auto* button : { &saveToUserButton, &saveAsButton })
        button->setFontHeight (11.0f);

    // The callbacks hold the page by reference. The page owns this section, so it outlives them.
    defaultButton.onClick = [&page] { page.saveAsDefault(); };
    nameField.onTextChange = [&page] { page.entriesChanged(); };
    // Return reaches the page whether or not the save buttons are enabled, so disabling them does
    // not block this route.
    nameField.onReturnKey = [&page] { page.saveOnReturn(); };
    heart.onClick = [this] { heart.setHighlighted (! heart.isHighlighted()); };
    saveToUserButton.onClick = [&page] { page.saveToUser(); };
    saveAsButton.onClick = [&page] { page.saveAs(); };

    for (auto* child : std::initializer_list<Component*> {
             &heading, &defaultButton, &nameField, &heart, &saveToUserButton, &saveAsButton })
        addAndMakeVisible (*child);
}

void PresetSavePage::SaveAsSection::setPreset (const juce::String& name, bool favourite)
{
    nameField.showText (name);
    heart.setHighlighted (favourite);
}

void PresetSavePage::SaveAsSection::updateSaveButtons (bool canSave)
{
    saveToUserButton.setEnabled (canSave);
    saveAsButton.setEnabled (canSave);
}

void PresetSavePage::SaveAsSection::paint (juce::Graphics& g)
{
    g.fillAll (findColour (VerdantineLookAndFeel::navBarBackgroundColourId));
}

void PresetSavePage::SaveAsSection::resized()
{
    const auto margin = uiScale.pixels (16);
    const auto gap = uiScale.pixels (8);
    const auto buttonWidth = uiScale.pixels (80);
    const auto blockWidth = margin + 2 * buttonWidth;

    auto area = getLocalBounds().reduced (margin);
    heading.setBounds (area.removeFromTop (uiScale.pixels (20)));
    area.removeFromTop (margin);
    const auto row = area.removeFromTop (uiScale.pixels (28));

    // The lower limit keeps the width from going negative when the two buttons and the gap need
    // more than there is.
    const auto fieldWidth = juce::jlimit (0, uiScale.pixels (300), getWidth() - blockWidth - gap);
    // The field is centred until that would leave less than blockWidth to its right, then it moves
    // left. At scale 1 and width 800 it starts at min (324, 250) = 250, at width 600 at min (124,
    // 150) = 124.
    const auto fieldX =
        std::min (getWidth() - blockWidth - fieldWidth, (getWidth() - fieldWidth) / 2);
    nameField.setBounds (row.withX (fieldX).withWidth (fieldWidth));

    const auto heartSize = uiScale.pixels (24);
    heart.setBounds (row.withSizeKeepingCentre (heartSize, heartSize).withRightX (fieldX - gap));

    const auto button = row.withSizeKeepingCentre (buttonWidth, uiScale.pixels (30));
    // Centres the block of two buttons between the field and the right edge: at width 800 the
    // field ends at 550 and the block starts at (800 - 176 + 550) / 2 = 587, with 37 free on
    // either side.
    saveToUserButton.setBounds (
        button.withX ((getWidth() - blockWidth + nameField.getRight()) / 2));
    saveAsButton.setBounds (button.withX (saveToUserButton.getRight() + margin));

    const auto defaultWidth = uiScale.pixels (100);
    defaultButton.setBounds (button.withX ((fieldX - defaultWidth) / 2).withWidth (defaultWidth));
}
