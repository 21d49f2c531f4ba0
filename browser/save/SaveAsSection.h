/*
 * Declares the band that holds the name and the favourite mark while the user edits them; the
 * getters read both straight from the widgets.
 */
#pragma once

#include "browser/save/PresetSavePage.h"
#include "browser/widgets/IconHeading.h"
#include "browser/widgets/VerdantineTextEditor.h"

/** The save page's top band: the preset's name and heart, and the three ways to save. */
class PresetSavePage::SaveAsSection final : public juce::Component
{
public:
    /* The page must outlive this section, whose callbacks refer to it. */
    explicit SaveAsSection (PresetSavePage&);

    void setPreset (const juce::String& name, bool favourite);
    [[nodiscard]] juce::String getPresetName() const { return nameField.getText(); }
    [[nodiscard]] bool isFavourite() const noexcept { return heart.isHighlighted(); }

    void updateSaveButtons (bool canSave);
    void setDefaultEnabled (bool isEnabled) { defaultButton.setEnabled (isEnabled); }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    /* Stays the first member, because the widgets below are constructed with it. */
    UiScale uiScale;
    IconHeading heading;
    FilledButton defaultButton;
    VerdantineTextEditor nameField;
    HeartButton heart;
    FilledButton saveToUserButton, saveAsButton;
};
