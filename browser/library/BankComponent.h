#pragma once

#include "browser/library/BanksSection.h"
#include "editor/style/RecolouredSvg.h"

/** A bank's picture above its name, with the number of its presets in the corner. */
class PresetLibraryPage::BanksSection::BankComponent final : public juce::Component
{
public:
    static constexpr float nameHeight = 16.0f;

    /** Without a bank, this is the tile for all of them. */
    BankComponent (BanksSection&, std::shared_ptr<PresetBank>, int presetCount);

    [[nodiscard]] const std::shared_ptr<PresetBank>& getBank() const noexcept { return bank; }
    void setSelected (bool isFiltersBank);

    /** "999", "1.0K", "2.5M". */
    [[nodiscard]] static juce::String formatCount (int count);

    void lookAndFeelChanged() override;
    void resized() override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;

private:
    class RoundedImageComponent final : public juce::ImageComponent
    {
    public:
        void paint (juce::Graphics&) override;
    };

    BanksSection& section;
    std::shared_ptr<PresetBank> bank;
    RecolouredSvg emblem;
    RoundedImageComponent artwork;
    VerdantineLabel nameLabel;
    juce::String countText;
    bool selected = false;
};
