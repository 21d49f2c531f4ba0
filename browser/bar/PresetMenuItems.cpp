/*
 * Sizes and paints the three kinds of row in the preset menu: a preset, a submenu title and a
 * separator. The menu asks a row for its ideal size and lays it out, upon which resized() places
 * the heart or icon, and paint() draws the rest. Lengths are base values multiplied by the row's
 * own scale, and a shared base width makes the rows ask for the same width. paint() and resized()
 * work out their positions separately, so the two must agree.
 */
#include "browser/bar/PresetMenuItems.h"

#include "editor/style/Drawing.h"
#include "editor/style/Fonts.h"
#include "editor/style/VerdantineLookAndFeel.h"

namespace
{
constexpr float itemWidth = 240.0f;
constexpr float itemHeight = 20.0f;
constexpr float separatorHeight = 8.0f;
constexpr float fontHeight = 15.0f;
constexpr float textInset = 4.0f;
constexpr float highlightAlpha = 0.1f;

// Cuts off the fraction: 5 at a scale of 1.5 is 7.5 and gives 7.
int pixels (float baseLength, float scale)
{
    return static_cast<int> (baseLength * scale);
}

void fillBackground (juce::Graphics& g, const juce::PopupMenu::CustomComponent& item)
{
    g.fillAll (
        item.isItemHighlighted()
            ? item.findColour (VerdantineLookAndFeel::highlightColourId).withAlpha (highlightAlpha)
            : item.findColour (VerdantineLookAndFeel::backgroundColourId));
}
} // namespace

VerdantinePresetList::Item::Item (const juce::String& presetName,
                                  bool isCurrentPreset,
                                  bool isFavourite,
                                  float scaleFactor)
    : isCurrent (isCurrentPreset),
      scale (scaleFactor)
{
    setName (presetName);

    if (isFavourite)
    {
        // The length is scaled here with the plain number, and the heart gets a default UiScale,
        // so that the row doesn't depend on the plug-in's scale parameter.
        favouriteMark = std::make_unique<HeartButton> (pixels (5, scale), UiScale());
        favouriteMark->setHighlighted (true);
        // Lets clicks through to the row, so that one on the heart picks the preset too.
        favouriteMark->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (*favouriteMark);
    }
}

void VerdantinePresetList::Item::getIdealSize (int& width, int& height)
{
    width = pixels (itemWidth, scale);
    height = pixels (itemHeight, scale);
}

void VerdantinePresetList::Item::paint (juce::Graphics& g)
{
    fillBackground (g, *this);
    g.setColour (findColour (isCurrent ? VerdantineLookAndFeel::accentColourId
                                       : VerdantineLookAndFeel::foregroundColourId));
    g.setFont (fonts::regular (fontHeight * scale));
    g.drawText (getName(), getTextArea(), juce::Justification::centredLeft, true);
}

void VerdantinePresetList::Item::resized()
{
    if (favouriteMark == nullptr)
        return;

    const auto text = getTextArea();
    // Measured in the font that paint() uses, so the heart follows the name. In a row of 240 by 20
    // at scale 1, a 100 pixel name puts it at 104; a name wider than the 212 pixel text area puts
    // it at 216, still inside the row.
    const auto nameWidth = fonts::regular (fontHeight * scale).getStringWidth (getName());
    favouriteMark->setBounds (text.getX() + std::min (nameWidth, text.getWidth()), 0, getHeight(),
                              getHeight());
}

juce::Rectangle<int> VerdantinePresetList::Item::getTextArea() const
{
    // Keeps a square free at the right end for the heart, favourite or not, so long names are cut
    // at the same place in each row.
    return getLocalBounds().withTrimmedRight (getHeight()).reduced (pixels (textInset, scale), 0);
}

VerdantinePresetList::SubmenuItem::SubmenuItem (Title titleToShow,
                                                const juce::Path& shape,
                                                float scaleFactor)
    : title (std::move (titleToShow)),
      scale (scaleFactor),
      icon (shape, pixels (4, scaleFactor), UiScale(), drawing::dimmedAlpha)
{
    setName (title.name);
    addAndMakeVisible (icon);
}

void VerdantinePresetList::SubmenuItem::getIdealSize (int& width, int& height)
{
    width = pixels (itemWidth, scale);
    height = pixels (itemHeight, scale);
}

void VerdantinePresetList::SubmenuItem::paint (juce::Graphics& g)
{
    fillBackground (g, *this);

    const auto colour =
        findColour (title.holdsNavigationList ? VerdantineLookAndFeel::accentColourId
                                              : VerdantineLookAndFeel::textColourId);
    auto font = fonts::regular (fontHeight * scale);
    font.setItalic (title.isPlaceholder);
    g.setFont (font);

    const auto count = "(" + juce::String (title.numPresets) + ")";
    const auto gap = pixels (8, scale);
    const auto arrowBase = static_cast<float> (getWidth()) - 11.0f * scale;

    // A long name gives way, so that it runs into neither its count nor the arrow.
    auto area = getLocalBounds().withLeft (getHeight()).withRight (static_cast<int> (arrowBase));
    // In a row of 240 by 20 at scale 1, the area runs from 20 to 229. A count 30 wide and two gaps
    // of 8 leave 163 of its 209 pixels for the name.
    const auto nameRoom = area.getWidth() - font.getStringWidth (count) - 2 * gap;
    // Rounded up, as a width that is a fraction too small could shorten the name with an ellipsis.
    const auto nameWidth = static_cast<int> (std::ceil (font.getStringWidthFloat (title.name)));

    g.setColour (colour);
    // Taking the name's part off `area` makes the count follow it directly. In a very narrow row
    // `nameRoom` is negative, hence the 0.
    g.drawText (title.name, area.removeFromLeft (std::max (0, std::min (nameWidth, nameRoom))),
                juce::Justification::centredLeft, true);

    const auto middle = static_cast<float> (getLocalBounds().getCentreY());
    juce::Path arrow;
    arrow.addTriangle ({ arrowBase + 8.0f * scale, middle }, { arrowBase, middle - 5.0f * scale },
                       { arrowBase, middle + 5.0f * scale });
    g.fillPath (arrow);

    g.setColour (colour.withAlpha (drawing::dimmedAlpha));
    g.drawText (count, area.withTrimmedLeft (gap), juce::Justification::centredLeft, true);
}

void VerdantinePresetList::SubmenuItem::resized()
{
    // This square is as wide as the row is high, the distance by which paint() moves the text to
    // the right.
    icon.setBounds (getLocalBounds().removeFromLeft (getHeight()));
}

void VerdantinePresetList::SeparatorItem::getIdealSize (int& width, int& height)
{
    width = pixels (itemWidth, scale);
    height = pixels (separatorHeight, scale);
}

void VerdantinePresetList::SeparatorItem::paint (juce::Graphics& g)
{
    g.fillAll (findColour (VerdantineLookAndFeel::backgroundColourId));
    g.setColour (findColour (VerdantineLookAndFeel::textColourId).withAlpha (drawing::dimmedAlpha));
    // One pixel thick at any scale; only the space around it grows.
    g.fillRect (0, getHeight() / 2, getWidth(), 1);
}
