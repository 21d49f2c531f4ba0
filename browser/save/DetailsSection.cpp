/*
 * Edits a preset's creator data in a scrolling column. setCreator() fills the pickers and fields,
 * and getCreator() builds a new creator from what they hold; no other copy is kept. Edits reach
 * the page through entriesChanged(), which reads the entries back with getCreator(). The space
 * that the pickers take decides where everything below them goes, so a new selection or new
 * library names run the whole layout again.
 */
#include "browser/save/DetailsSection.h"

#include "editor/style/VerdantineLookAndFeel.h"

namespace
{
constexpr IconHeading::Spacing headingSpacing { .iconInset = 2, .gap = 8.0f };
constexpr float hintAlpha = 0.4f;
constexpr int sideInset = 6;
} // namespace

PresetSavePage::DetailsSection::DetailsSection (PresetSavePage& owner)
    : page (owner),
      uiScale (owner.uiScale),
      categoryHeading ("CATEGORY", icons::category(), headingSpacing, uiScale),
      authorHeading ("AUTHOR", icons::author(), headingSpacing, uiScale),
      tagsHeading ("TAGS", icons::tag(), headingSpacing, uiScale),
      categoryPicker ("Categories", TagPicker::Choice::one, uiScale),
      tagsPicker ("Tags", TagPicker::Choice::many, uiScale),
      authorField (uiScale, "Author"),
      websiteField (uiScale, "Website"),
      descriptionField (uiScale, "Description"),
      clearTagsButton ("CLEAR TAGS", uiScale),
      descriptionHeading ("DESCRIPTION", "DESCRIPTION", uiScale)
{
    // This ends in page.entriesChanged(), which uses the page's pointer to this section, so it
    // must not run before the page's constructor has stored that pointer.
    categoryPicker.onChange = tagsPicker.onChange = [this] { selectionChanged(); };

    clearTagsButton.onClick = [this]
    {
        tagsPicker.setSelection ({});
        selectionChanged();
    };

    for (auto* field : { &authorField, &websiteField, &descriptionField })
        field->onTextChange = [this] { page.entriesChanged(); };

    for (auto* field : { &authorField, &websiteField })
    {
        field->setJustification (juce::Justification::centred);
        // An indent would push the centred text off the middle.
        field->setIndents (0, 0);
    }

    for (auto* child : std::initializer_list<Component*> {
             &categoryHeading, &categoryPicker, &authorHeading, &authorField, &websiteField,
             &tagsHeading, &tagsPicker, &descriptionHeading, &descriptionField })
        viewport.getContent().addAndMakeVisible (*child);

    // Starts hidden, and is added after the tags heading so that it lies on top of that heading's
    // right end.
    viewport.getContent().addChildComponent (clearTagsButton);
    addAndMakeVisible (viewport);
}

// Does not lay out again. When the page is shown, setLibraryNames() follows and does so.
void PresetSavePage::DetailsSection::setCreator (const Preset::Creator& creator)
{
    categoryPicker.setSelection ({ creator.category });
    tagsPicker.setSelection (creator.tags);
    authorField.showText (creator.author);
    websiteField.showText (creator.authorUrl.toString (false));
    descriptionField.showText (creator.description);
    clearTagsButton.setVisible (! creator.tags.isEmpty());
}

Preset::Creator PresetSavePage::DetailsSection::getCreator() const
{
    // With no category picked, index 0 yields an empty string, which the page's canSave() refuses.
    return { .author = authorField.getText(),
             .authorUrl = juce::URL (websiteField.getText().trim()),
             .category = categoryPicker.getSelection()[0],
             .tags = tagsPicker.getSelection(),
             .description = descriptionField.getText() };
}

void PresetSavePage::DetailsSection::setLibraryNames (const std::vector<FilterFacet>& categories,
                                                      const std::vector<FilterFacet>& tags)
{
    categoryPicker.setLibraryNames (categories);
    tagsPicker.setLibraryNames (tags);
    resized();
}

void PresetSavePage::DetailsSection::lookAndFeelChanged()
{
    // The editors keep the colour they are given, so a new look has to hand it over again.
    const auto hint = findColour (VerdantineLookAndFeel::textColourId).withAlpha (hintAlpha);
    authorField.setTextToShowWhenEmpty ("name", hint);
    websiteField.setTextToShowWhenEmpty ("website", hint);
}

void PresetSavePage::DetailsSection::resized()
{
    viewport.setBounds (getLocalBounds().reduced (uiScale.pixels (10), uiScale.pixels (16)));

    const auto width = viewport.getWidth();
    const auto insetWidth = std::max (0, width - 2 * sideInset);
    const auto blockGap = uiScale.pixels (32);
    const auto fieldWidth = std::min (width, uiScale.pixels (300));
    const juce::Rectangle field { (width - fieldWidth) / 2, 0, fieldWidth, uiScale.pixels (28) };

    // Returns where the block's content begins.
    const auto placeHeading = [&] (Component& heading, int top)
    {
        heading.setBounds (0, top, width, uiScale.pixels (20));
        return top + uiScale.pixels (36);
    };

    auto y = categoryPicker.fitInto (0, placeHeading (categoryHeading, 0), width);

    // At scale 1 the website field starts 44 below the author field: 28 for the field and a gap of
    // 16. The tags heading starts 60 below the website field: 28 again and the block gap of 32.
    authorField.setBounds (field.withY (placeHeading (authorHeading, y + blockGap)));
    websiteField.setBounds (field.withY (authorField.getY() + uiScale.pixels (44)));

    y = tagsPicker.fitInto (sideInset,
                            placeHeading (tagsHeading, websiteField.getY() + uiScale.pixels (60)),
                            insetWidth);
    clearTagsButton.setBounds (tagsHeading.getBounds()
                                   .withTrimmedRight (uiScale.pixels (8))
                                   .removeFromRight (uiScale.pixels (90)));

    y = placeHeading (descriptionHeading, y + blockGap);
    // Fills what is left of the view, but never with less than 80. In a view of 400 at scale 1, y
    // = 300 gives a height of 100 and nothing to scroll, while y = 350 gives 80 and a content
    // height of 430.
    descriptionField.setBounds (sideInset, y, insetWidth,
                                std::max (viewport.getHeight() - y, uiScale.pixels (80)));

    viewport.getContent().setSize (width, descriptionField.getBottom());
}

void PresetSavePage::DetailsSection::selectionChanged()
{
    clearTagsButton.setVisible (! tagsPicker.getSelection().isEmpty());
    resized();
    page.entriesChanged();
}
