#pragma once

#include "browser/bar/VerdantinePresetList.h"

/*  The rows of the preset menu. They take the scale as a number, not as the parameter, because a
    dismissed menu is deleted later, when the plug-in may have gone.
*/

class VerdantinePresetList::Item final : public juce::PopupMenu::CustomComponent
{
public:
    Item (const juce::String& presetName,
          bool isCurrentPreset,
          bool isFavourite,
          float scaleFactor);

    void getIdealSize (int& width, int& height) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    [[nodiscard]] juce::Rectangle<int> getTextArea() const;

    bool isCurrent;
    float scale;
    std::unique_ptr<HeartButton> favouriteMark;
};

class VerdantinePresetList::SubmenuItem final : public juce::PopupMenu::CustomComponent
{
public:
    struct Title
    {
        juce::String name;
        size_t numPresets;
        bool holdsNavigationList;
        bool isPlaceholder;
    };

    SubmenuItem (Title, const juce::Path& shape, float scaleFactor);

    void getIdealSize (int& width, int& height) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    Title title;
    float scale;
    PassiveIcon icon;
};

class VerdantinePresetList::SeparatorItem final : public juce::PopupMenu::CustomComponent
{
public:
    explicit SeparatorItem (float scaleFactor) : CustomComponent (false), scale (scaleFactor) {}

    void getIdealSize (int& width, int& height) override;
    void paint (juce::Graphics&) override;

private:
    float scale;
};
