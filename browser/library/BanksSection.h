#pragma once

#include "browser/library/PresetLibraryPage.h"

/** The side panel with a tile for "All Banks" and, in rows below it, one for each bank. */
class PresetLibraryPage::BanksSection final : public juce::Component
{
public:
    class BankComponent;

    BanksSection (VerdantinePresetManager&, UiScale);
    ~BanksSection() override;

    /** Makes new tiles only if the manager has other banks than before. */
    void updateBanks();

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void addTile (const std::shared_ptr<PresetBank>&, int presetCount);

    VerdantinePresetManager& manager;
    UiScale uiScale;
    VerticalViewport viewport;
    std::vector<std::shared_ptr<PresetBank>> banks;
    std::vector<std::unique_ptr<BankComponent>> tiles;
};
