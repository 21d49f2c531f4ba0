/*
 * Takes a preset's creator data in, lets the user edit it and gives it back on request, while the
 * page hears of edits through entriesChanged().
 */
#pragma once

#include "browser/save/PresetSavePage.h"
#include "browser/save/TagPicker.h"
#include "browser/widgets/IconHeading.h"
#include "presets/format/Preset.h"

/** The save page's scrolling lower band: category, author, website, tags and description. */
class PresetSavePage::DetailsSection final : public juce::Component
{
public:
    explicit DetailsSection (PresetSavePage&);

    /* The layout stays as it was until resized() runs, as it does in setLibraryNames(). */
    void setCreator (const Preset::Creator&);
    [[nodiscard]] Preset::Creator getCreator() const;

    void setLibraryNames (const std::vector<FilterFacet>& categories,
                          const std::vector<FilterFacet>& tags);

    void lookAndFeelChanged() override;
    void resized() override;

private:
    void selectionChanged();

    PresetSavePage& page;
    /* Declared before the widgets, because their constructors take it. */
    UiScale uiScale;
    VerticalViewport viewport;
    IconHeading categoryHeading, authorHeading, tagsHeading;
    TagPicker categoryPicker, tagsPicker;
    VerdantineTextEditor authorField, websiteField, descriptionField;
    FilledButton clearTagsButton;
    VerdantineLabel descriptionHeading;
};
