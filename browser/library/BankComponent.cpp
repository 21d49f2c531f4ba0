/*
 * Draws one clickable tile and passes a click to the preset manager as a choice of bank. A tile
 * has either an emblem, drawn in paint, or an image in the artwork child, and the constructor
 * settles which through chooseEmblem. Painting goes in layers: the emblem and the name's strip,
 * then the children, then the outline and the count. The owning section decides which tile is
 * selected; a click does not set that here.
 */
#include "browser/library/BankComponent.h"

#include "BinaryData.h"
#include "editor/style/VerdantineLookAndFeel.h"

namespace
{
using BankComponent = PresetLibraryPage::BanksSection::BankComponent;

constexpr float cornerSize = 2.0f;
constexpr float countFontProportion = 0.8f;

/** Empty for a bank that brings its own artwork. */
RecolouredSvg chooseEmblem (const PresetBank* bank)
{
    if (bank == nullptr)
        return { BinaryData::AllMask_svg, BinaryData::AllMask_svgSize };

    // The two names are tested before the artwork, so these banks get their masks even if they
    // have artwork.
    if (bank->name == PresetBank::factoryName)
        return { BinaryData::FactoryMask_svg, BinaryData::FactoryMask_svgSize };

    if (bank->name == PresetBank::userName)
        return { BinaryData::UserMask_svg, BinaryData::UserMask_svgSize };

    if (bank->artwork.isNull())
        return { BinaryData::BankMask_svg, BinaryData::BankMask_svgSize };

    return {};
}
} // namespace

void BankComponent::RoundedImageComponent::paint (juce::Graphics& g)
{
    juce::Path outline;
    outline.addRoundedRectangle (getLocalBounds(), cornerSize);
    g.reduceClipRegion (outline);
    juce::ImageComponent::paint (g);
}

// The base class reads bankToShow before it is moved from. After that the emblem has to come from
// bank, which is declared, and so initialised, ahead of it.
BankComponent::BankComponent (BanksSection& owner,
                              std::shared_ptr<PresetBank> bankToShow,
                              int presetCount)
    : juce::Component (bankToShow != nullptr ? bankToShow->name : "All Banks"),
      section (owner),
      bank (std::move (bankToShow)),
      emblem (chooseEmblem (bank.get())),
      nameLabel ({}, getName(), owner.uiScale),
      countText (formatCount (presetCount))
{
    artwork.setInterceptsMouseClicks (false, false);

    if (emblem.isEmpty() && bank != nullptr)
        artwork.setImage (bank->artwork);

    addAndMakeVisible (artwork);
    addAndMakeVisible (nameLabel);
}

void BankComponent::setSelected (bool isFiltersBank)
{
    // sendLookAndFeelChange repaints the tile and runs lookAndFeelChanged, which picks the name's
    // colour for the new state.
    if (std::exchange (selected, isFiltersBank) != isFiltersBank)
        sendLookAndFeelChange();
}

juce::String BankComponent::formatCount (int count)
{
    // The limits are tested from the smallest up: 12'345 becomes 12.345 and reads "12.3K".
    if (count < 1'000)
        return juce::String (count);

    if (count < 1'000'000)
        return juce::String (static_cast<float> (count) * 0.001f, 1) + "K";

    if (count < 1'000'000'000)
        return juce::String (static_cast<float> (count) * 0.000001f, 1) + "M";

    return "A LOT";
}

void BankComponent::lookAndFeelChanged()
{
    nameLabel.setColour (juce::Label::textColourId,
                         findColour (selected ? VerdantineLookAndFeel::backgroundColourId
                                              : VerdantineLookAndFeel::textColourId));
}

void BankComponent::resized()
{
    auto area = getLocalBounds();
    nameLabel.setBounds (area.removeFromBottom (section.uiScale.pixels (nameHeight)));
    artwork.setBounds (area);
}

void BankComponent::mouseUp (const juce::MouseEvent&)
{
    // A drag that scrolls the panel also ends with a mouseUp on a tile and must not select its
    // bank. The tile for all banks passes null.
    if (! section.viewport.isCurrentlyScrollingOnDrag())
        section.manager.selectBank (bank);
}

void BankComponent::paint (juce::Graphics& g)
{
    emblem.draw (g, artwork.getBounds().toFloat(),
                 findColour (VerdantineLookAndFeel::textColourId));

    if (! selected)
        return;

    const auto strip = nameLabel.getBounds().toFloat();
    juce::Path shape;
    // Only the lower corners are round, since the upper edge of the strip meets the picture.
    shape.addRoundedRectangle (strip.getX(), strip.getY(), strip.getWidth(), strip.getHeight(),
                               cornerSize, cornerSize, false, false, true, true);
    g.setColour (findColour (VerdantineLookAndFeel::accentColourId));
    g.fillPath (shape);
}

void BankComponent::paintOverChildren (juce::Graphics& g)
{
    g.setColour (findColour (VerdantineLookAndFeel::accentColourId));

    // The inset of half a pixel keeps the whole of the one-pixel line inside the tile.
    if (selected)
        g.drawRoundedRectangle (getLocalBounds().toFloat().reduced (0.5f), cornerSize, 1.0f);

    const auto font = nameLabel.getDrawnFont();
    const auto height = static_cast<int> (font.getHeight());
    // The badge is as wide as the text at full font size, and at least square, while the text is
    // drawn at 0.8 of that size. A text 30 wide in a font 15 high gets a badge of 30 by 15 and
    // fills about 24 of its width.
    const auto badge = getLocalBounds()
                           .removeFromRight (std::max (height, font.getStringWidth (countText)))
                           .withHeight (height);
    g.fillRoundedRectangle (badge.toFloat(), cornerSize);

    g.setColour (findColour (VerdantineLookAndFeel::backgroundColourId));
    g.setFont (font.withHeight (countFontProportion * font.getHeight()));
    g.drawText (countText, badge, juce::Justification::centred, true);
}
