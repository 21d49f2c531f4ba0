/*
 * Fills a column of icon-and-label rows from one content value, then places them from top to
 * bottom in a second step. setContent() stores the content and decides texts, styles and which
 * parts are visible; fitToWidth() measures the labels, positions them and sets the component's own
 * height. The layout step reads the stored content and the visibility flags, so it has to run
 * again after a change of content. The tags are filled in during layout instead, because their
 * text depends on the width.
 */
#include "browser/widgets/PresetSummary.h"

#include "browser/widgets/Placeholders.h"
#include "editor/style/Drawing.h"

namespace
{
constexpr float rowHeight = 24.0f;
constexpr float iconGap = 4.0f;
constexpr float rowGap = 20.0f;
constexpr float nameFontHeight = 18.0f;
constexpr float detailFontHeight = 16.0f;
constexpr float detailIconAlpha = 0.75f;
constexpr float linkAlpha = 0.8f;
} // namespace

// A row is not a component itself. It adds its icon and label straight to the parent, so both are
// placed in the parent's coordinates.
PresetSummary::Row::Row (juce::Component& parent,
                         const juce::String& name,
                         juce::Path shape,
                         int iconInset,
                         UiScale scale)
    : icon (std::move (shape), iconInset, scale, detailIconAlpha),
      label (name, {}, scale)
{
    label.setFontHeight (detailFontHeight);
    label.setJustificationType (juce::Justification::centredLeft);
    parent.addAndMakeVisible (icon);
    parent.addAndMakeVisible (label);
}

// Text, alpha and italics are all set on each call, from the same test for an empty value, so the
// style of an earlier value cannot linger.
void PresetSummary::Row::show (const juce::String& value)
{
    label.setText (value.isEmpty() ? placeholders::field : value, juce::dontSendNotification);
    label.setAlpha (drawing::alphaFor (value.isNotEmpty()));
    placeholders::setItalic (label, value.isEmpty());
}

void PresetSummary::Row::setVisible (bool shouldBeVisible)
{
    icon.setVisible (shouldBeVisible);
    label.setVisible (shouldBeVisible);
}

PresetSummary::PresetSummary (UiScale scale)
    : uiScale (scale),
      nameRow (*this, "PRESET", icons::preset(), 4, scale),
      categoryRow (*this, "CATEGORY", icons::category(), 4, scale),
      authorRow (*this, "AUTHOR", icons::author(), 4, scale),
      tagsRow (*this, "TAGS", icons::tag(), 3, scale),
      bankRow (*this, "BANK", icons::bank(), 4, scale),
      description (scale),
      authorLink (scale)
{
    // The name row departs from the defaults that the Row constructor has just applied, so these
    // calls belong after it.
    nameRow.icon.setAlpha (1.0f);
    nameRow.label.setFontHeight (nameFontHeight);
    nameRow.label.setJustificationType (juce::Justification::centred);

    // Only a component that the mouse can hit shows its tooltip.
    tagsRow.label.setInterceptsMouseClicks (true, false);

    description.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    description.setIndents (0, 0);
    description.setJustification (juce::Justification::centredTop);
    description.setMultiLine (true, true);
    description.setReadOnly (true);
    description.setScrollbarsShown (false);
    description.setWantsKeyboardFocus (false);
    addChildComponent (description);

    authorLink.setFontHeight (detailFontHeight);
    authorLink.setAlpha (linkAlpha);
    addChildComponent (authorLink);
}

void PresetSummary::setContent (Content newContent)
{
    content = std::move (newContent);
    // Without a creator, empty details are written to the rows, so no old text stays behind in the
    // ones that are hidden below.
    const auto creator = content.creator.value_or (Preset::Creator {});

    nameRow.show (content.isModified ? content.name + "*" : content.name);

    if (content.isModified || content.isStandIn)
        placeholders::setItalic (nameRow.label, true);

    if (content.isStandIn)
        nameRow.label.setAlpha (drawing::dimmedAlpha);

    description.setText (creator.description, false);
    categoryRow.show (creator.category);
    authorRow.show (creator.author);
    authorLink.setURL (creator.authorUrl);
    bankRow.show (content.bank.value_or (juce::String()));

    // The bank row is left out here because it depends on an optional of its own: a bank that is
    // set but empty keeps its row and shows the placeholder.
    for (auto* row : { &categoryRow, &authorRow, &tagsRow })
        row->setVisible (content.creator.has_value());

    // placeDetails() reads these flags back to decide whether the description and the link take up
    // any height.
    description.setVisible (creator.description.isNotEmpty());
    authorLink.setVisible (authorLink.hasAddress());
    bankRow.setVisible (content.bank.has_value());
}

void PresetSummary::fitToWidth (int width)
{
    const auto nameBottom = placeRow (nameRow, 0, width);
    setSize (width, content.creator.has_value() ? placeDetails (nameBottom, width) : nameBottom);
}

// Tries ever longer beginnings of the list and keeps the last that fits. Three tags give "Warm + 2
// more", "Warm, Wide + 1 more" and "Warm, Wide, Dark". The result is empty if there are no tags or
// not even the first candidate fits.
juce::String
PresetSummary::abbreviateTags (const juce::StringArray& tags, const juce::Font& font, int width)
{
    juce::String joined, best;

    for (int i = 0; i < tags.size(); ++i)
    {
        joined << (i > 0 ? ", " : "") << tags[i];

        // Later candidates all begin with this text, so none of them can fit either. A candidate
        // that is too wide does not end the search, since its count may take more room than a
        // short last tag: "A, B" is narrower than "A + 1 more".
        if (font.getStringWidth (joined) > width)
            break;

        const auto numLeft = tags.size() - 1 - i;
        const auto candidate =
            numLeft > 0 ? joined + " + " + juce::String (numLeft) + " more" : joined;

        if (font.getStringWidth (candidate) <= width)
            best = candidate;
    }

    return best;
}

int PresetSummary::placeRow (Row& row, int y, int width)
{
    const auto height = uiScale.pixels (rowHeight);
    const auto textOffset = height + uiScale.pixels (iconGap);

    // The font is capped by the label's height, so the label needs that before it can measure.
    row.label.setSize (row.label.getWidth(), height);

    // At scale 1, a width of 200 and a text of 80 give a text offset of 28, a limit of 164 and a
    // centredX of 46. The icon then starts at 42 and the label at 70.
    const auto widest = std::max (0, width - textOffset - 2 * uiScale.pixels (iconGap));
    const auto textWidth = std::min (row.label.getTextWidth(), widest);
    const auto centredX = (width - textOffset - textWidth) / 2;
    // The two gaps held back above make room for this shift: at width 200 the longest text of 164
    // gives a centredX of 4, which puts the icon at 0.
    const auto x = static_cast<int> (static_cast<float> (centredX) - uiScale.scaled (iconGap));

    row.icon.setBounds (x, y, height, height);
    row.label.setBounds (x + textOffset, y, textWidth, height);
    return y + height;
}

// Here y is the bottom of whatever was placed last. A hidden description or link leaves it alone
// and so takes no space, not even a gap.
int PresetSummary::placeDetails (int y, int width)
{
    const auto height = uiScale.pixels (rowHeight);
    const auto closeGap = 2 * uiScale.pixels (iconGap);
    const auto gap = uiScale.pixels (rowGap);

    if (description.isVisible())
    {
        constexpr int descenderRoom = 4;

        // A text editor reports no less than its own height, so it is measured flat.
        description.setBounds (0, y + closeGap, width, 0);
        // The line above has already set the final width, which the wrapping, and with it the
        // height, depends on.
        description.setSize (width, description.getTextHeight() + descenderRoom);
        y = description.getBottom();
    }

    y = placeRow (categoryRow, y + gap, width);
    y = placeRow (authorRow, y + gap, width);

    if (authorLink.isVisible())
    {
        authorLink.setBounds (0, y + closeGap, width, height);
        y = authorLink.getBottom();
    }

    // updateTagsText() measures with the drawn font, which depends on the label's height.
    // placeRow() would set that height only after the text had been chosen.
    tagsRow.label.setSize (tagsRow.label.getWidth(), height);
    updateTagsText (width - height - uiScale.pixels (iconGap));
    y = placeRow (tagsRow, y + gap, width);

    return content.bank.has_value() ? placeRow (bankRow, y + gap, width) : y;
}

void PresetSummary::updateTagsText (int width)
{
    const auto tags = content.creator.has_value() ? content.creator->tags : juce::StringArray();
    const auto allTags = tags.joinIntoString (", ");

    // The full list goes through show() first, to get the right style or the placeholder. Only the
    // text is then swapped for the short form, while the tooltip keeps every tag.
    tagsRow.show (allTags);
    tagsRow.label.setTooltip (allTags);

    if (allTags.isNotEmpty())
        tagsRow.label.setText (abbreviateTags (tags, tagsRow.label.getDrawnFont(), width),
                               juce::dontSendNotification);
}
