/*
 * Builds a grid of bank tiles in a scrolling view and marks the selected one. updateBanks fetches
 * the banks, remakes the tiles if need be and then compares each tile's bank with the manager's
 * selection. tiles has one entry more than banks, with the tile for all banks in front, and
 * resized relies on that offset.
 */
#include "browser/library/BanksSection.h"

#include "browser/library/BankComponent.h"
#include "editor/style/VerdantineLookAndFeel.h"

namespace
{
/** Two rows of tiles and the gap between them fill the panel's height. */
constexpr float tileHeightProportion = 0.46511626f;
// Two tiles and this gap make 2.15 tile heights, and tileHeightProportion is 1 / 2.15, so the two
// values have to change together.
constexpr float rowGapProportion = 0.15f;
constexpr float columnGapProportion = 0.25f;
constexpr float maximumTileHeight = 150.0f;

int proportionOf (int length, float proportion)
{
    return static_cast<int> (static_cast<float> (length) * proportion);
}
} // namespace

PresetLibraryPage::BanksSection::BanksSection (VerdantinePresetManager& presetManager,
                                               UiScale scale)
    : manager (presetManager),
      uiScale (scale)
{
    viewport.setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::all);
    addAndMakeVisible (viewport);
}

// Defined here because destroying the tiles needs the complete BankComponent, which the header
// only declares.
PresetLibraryPage::BanksSection::~BanksSection() = default;

void PresetLibraryPage::BanksSection::updateBanks()
{
    // Without any banks the new list equals the initial empty one, so the test for no tiles is
    // what brings in the first tile.
    if (auto newBanks = manager.getBanks(); tiles.empty() || newBanks != banks)
    {
        banks = std::move (newBanks);
        tiles.clear();
        addTile (nullptr, static_cast<int> (manager.getAllPresets().size()));

        for (const auto& bank : banks)
            addTile (bank, bank->count);

        resized();
    }

    const auto selected = manager.getSelectedBank();

    // With no bank selected, null matches null and the front tile is marked.
    for (const auto& tile : tiles)
        tile->setSelected (tile->getBank() == selected);
}

void PresetLibraryPage::BanksSection::paint (juce::Graphics& g)
{
    g.fillAll (findColour (VerdantineLookAndFeel::navBarBackgroundColourId));
}

void PresetLibraryPage::BanksSection::resized()
{
    const auto inner = getLocalBounds().reduced (uiScale.pixels (16));
    const auto tileHeight = std::min (proportionOf (inner.getHeight(), tileHeightProportion),
                                      uiScale.pixels (maximumTileHeight));
    const auto tileWidth = static_cast<int> (static_cast<float> (tileHeight)
                                             - uiScale.scaled (BankComponent::nameHeight));

    // Beyond this point columnPitch is at least 1 and can be divided by, and tiles has a front and
    // a back.
    if (tiles.empty() || tileWidth < 1)
        return;

    const auto columnGap = proportionOf (tileHeight, columnGapProportion);
    const auto columnPitch = tileWidth + columnGap;
    const auto rowPitch = tileHeight + proportionOf (tileHeight, rowGapProportion);
    const auto numBanks = static_cast<int> (banks.size());
    const auto numColumns = std::max (1, (inner.getWidth() - columnGap) / columnPitch);
    // No gap follows the last column, hence the + columnGap. At scale 1, with 600 by 400 inside
    // and three or more banks, tiles are 134 by 150 and the pitch is 171; three columns take 476,
    // which leaves 62 on each side.
    const auto left =
        (inner.getWidth() - std::min (numColumns, numBanks) * columnPitch + columnGap) / 2;

    tiles.front()->setBounds (inner.getWidth() / 2 - tileWidth / 2, 0, tileWidth, tileHeight);

    // Row 0 belongs to the front tile, so with three columns the fourth bank starts row 2.
    for (int i = 0; i < numBanks; ++i)
        tiles[static_cast<size_t> (i) + 1]->setBounds (left + i % numColumns * columnPitch,
                                                       (i / numColumns + 1) * rowPitch, tileWidth,
                                                       tileHeight);

    const auto contentHeight = tiles.back()->getBottom();
    viewport.getContent().setSize (inner.getWidth(), contentHeight);
    // Content lower than the panel is centred in it; higher content fills it and scrolls.
    viewport.setBounds (inner.withSizeKeepingCentre (inner.getWidth(),
                                                     std::min (contentHeight, inner.getHeight())));
}

void PresetLibraryPage::BanksSection::addTile (const std::shared_ptr<PresetBank>& bank,
                                               int presetCount)
{
    auto& tile = *tiles.emplace_back (std::make_unique<BankComponent> (*this, bank, presetCount));
    viewport.getContent().addAndMakeVisible (tile);
    // Sets the name's first colour. updateBanks would not do so for an unselected tile, as
    // setSelected acts only on a change.
    tile.sendLookAndFeelChange();
}
