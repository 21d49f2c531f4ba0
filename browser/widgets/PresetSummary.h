#pragma once

#include "browser/widgets/IconButtons.h"
#include "browser/widgets/VerdantineHyperlinkLabel.h"
#include "browser/widgets/VerdantineTextEditor.h"
#include "presets/format/Preset.h"

#include <optional>

/** A preset's name and details as a column of centred rows, each behind its icon. */
class PresetSummary final : public juce::Component
{
public:
    struct Content
    {
        juce::String name {};
        bool isModified = false;

        /** The name only stands in for a preset, and is shown like a missing value. */
        bool isStandIn = false;

        /** Without it, only the name is shown. */
        std::optional<Preset::Creator> creator {};

        /** Without it, there is no row for the bank. */
        std::optional<juce::String> bank {};
    };

    explicit PresetSummary (UiScale);

    /** Follow it with fitToWidth(). */
    void setContent (Content);

    /** Lays the rows out and takes the height that they need. */
    void fitToWidth (int width);

    /** As many tags as fit, and a count of the rest: "Warm, Wide + 1 more". */
    [[nodiscard]] static juce::String
    abbreviateTags (const juce::StringArray&, const juce::Font&, int width);

private:
    struct Row
    {
        Row (juce::Component& parent,
             const juce::String& name,
             juce::Path shape,
             int iconInset,
             UiScale);

        void show (const juce::String& value);
        void setVisible (bool);

        PassiveIcon icon;
        VerdantineLabel label;
    };

    /** Returns the row's bottom. */
    int placeRow (Row&, int y, int width);
    int placeDetails (int y, int width);
    void updateTagsText (int width);

    UiScale uiScale;
    Content content;
    Row nameRow, categoryRow, authorRow, tagsRow, bankRow;
    VerdantineTextEditor description;
    VerdantineHyperlinkLabel authorLink;
};
