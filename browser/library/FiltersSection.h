#pragma once

#include "browser/library/PresetLibraryPage.h"
#include "browser/widgets/IconHeading.h"

/** The side panel of chips for the library's categories, authors and tags. Each shows how many
    presets would be left with it chosen.
*/
class PresetLibraryPage::FiltersSection final : public juce::Component
{
public:
    enum class Group : size_t
    {
        category,
        author,
        tags
    };

    explicit FiltersSection (PresetLibraryPage&);

    void updateFilters();
    void scrollTo (Group);
    [[nodiscard]] TagBag& getBag (Group group) { return getBlock (group).bag; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    struct Block
    {
        Block (const juce::String& title, juce::Path icon, UiScale);

        void
        fill (const std::vector<FilterFacet>&, const juce::StringArray& chosen, bool ignoreCase);

        IconHeading heading;
        TagBag bag;
    };

    [[nodiscard]] Block& getBlock (Group group) { return blocks.at (static_cast<size_t> (group)); }

    VerdantinePresetManager& manager;
    UiScale uiScale;
    VerticalViewport viewport;
    std::array<Block, 3> blocks;
};
