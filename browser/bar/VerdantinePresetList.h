#pragma once

#include "browser/widgets/IconButtons.h"
#include "presets/library/VerdantinePresetManager.h"

/** The name of the current preset, with its heart or its modified mark. A press opens a menu of
    the whole library. It may be deleted while that menu is open. Message thread only.
*/
class VerdantinePresetList final : public juce::Label, private VerdantinePresetManager::Listener
{
public:
    class Item;
    class SubmenuItem;
    class SeparatorItem;

    VerdantinePresetList (VerdantinePresetManager&, UiScale);
    ~VerdantinePresetList() override;

    void mouseDown (const juce::MouseEvent&) override { buildMenu(); }
    void lookAndFeelChanged() override;
    void resized() override;

private:
    void presetsChanged (VerdantinePresetManager&) override { updateIcons(); }
    void currentPresetChanged (VerdantinePresetManager&) override;
    void presetModifiedChanged (VerdantinePresetManager&) override;

    void updateName();
    void updateIcons();
    void toggleFavourite();
    void buildMenu();

    VerdantinePresetManager& manager;
    UiScale uiScale;
    HeartButton favouriteButton;
    VerdantineClosedPathButton modifiedIndicator;
    bool isMenuOpen = false;
};
