#pragma once

#include "browser/library/ColumnWidths.h"
#include "browser/widgets/IconButtons.h"
#include "presets/format/Preset.h"

/** One row of the result list: a heart, then a preset's name, category, author and bank.

    The list gives a row another preset as it scrolls. Message thread only.
*/
class VerdantinePresetComponent final : public juce::Component
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void presetClicked (VerdantinePresetComponent&) {}

        /** The heart does not change by itself; see setFavourite(). */
        virtual void favoriteClicked (VerdantinePresetComponent&) {}
    };

    explicit VerdantinePresetComponent (UiScale);

    void setPreset (std::shared_ptr<Preset>, const juce::String& bankName);
    [[nodiscard]] const std::shared_ptr<Preset>& getPreset() const noexcept { return preset; }

    void addListener (Listener*);
    void setColumnWidths (const ColumnWidths&);

    void setSelected (bool isCurrentPreset);
    [[nodiscard]] bool isSelected() const noexcept { return selected; }

    void setFavourite (bool isFavourite) { favouriteButton.setHighlighted (isFavourite); }

    void mouseUp (const juce::MouseEvent&) override;
    void lookAndFeelChanged() override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    class PresetLabel final : public juce::Label
    {
    public:
        explicit PresetLabel (UiScale);

        void show (const juce::String& value, const juce::String& placeholder);
        void paint (juce::Graphics&) override;

    private:
        UiScale uiScale;
        bool isPlaceholder = false;
    };

    void applyColours();

    std::shared_ptr<Preset> preset;
    UiScale uiScale;
    bool selected = false;
    HeartButton favouriteButton;
    PresetLabel nameLabel, categoryLabel, authorLabel, bankLabel;
    ColumnWidths columnWidths = ColumnWidths (columns::count);
    juce::ListenerList<Listener> listeners;
};
