/*
 * Keeps a label and two icons in step with the preset manager and opens the preset menu on a
 * press. The manager's callbacks lead to updateName and updateIcons, which ask the manager afresh
 * each time. The menu runs asynchronously, so isMenuOpen carries its state from buildMenu to the
 * menu's callback and to the destructor.
 */
#include "browser/bar/VerdantinePresetList.h"

#include "browser/bar/PresetMenu.h"
#include "browser/widgets/Placeholders.h"
#include "editor/style/VerdantineLookAndFeel.h"

namespace
{
constexpr float fontHeight = 15.0f;
constexpr int iconX = 4;
constexpr int textBorder = 5;
} // namespace

VerdantinePresetList::VerdantinePresetList (VerdantinePresetManager& presetManager, UiScale scale)
    : manager (presetManager),
      uiScale (scale),
      favouriteButton (2, scale),
      modifiedIndicator (icons::asterisk(), 6, scale)
{
    setJustificationType (juce::Justification::centred);
    // At 1.0 a name that is too long is cut short rather than squeezed, so its letters keep the
    // widths that updateName measures.
    setMinimumHorizontalScale (1.0f);

    favouriteButton.onClick = [this] { toggleFavourite(); };
    modifiedIndicator.setButtonText ("Modified");
    modifiedIndicator.setHighlighted (true);
    modifiedIndicator.setWantsKeyboardFocus (false);
    addChildComponent (favouriteButton);
    addChildComponent (modifiedIndicator);

    manager.addListener (this);
    updateName();
    updateIcons();
}

// dismissAllActiveMenus closes the menus of others too, hence the test of isMenuOpen. The menu's
// callback comes after this object is gone and finds its SafePointer null.
VerdantinePresetList::~VerdantinePresetList()
{
    manager.removeListener (this);

    // The menu draws with the editor's look-and-feel, which is about to go as well.
    if (isMenuOpen)
        juce::PopupMenu::dismissAllActiveMenus();
}

void VerdantinePresetList::lookAndFeelChanged()
{
    setColour (backgroundColourId, findColour (VerdantineLookAndFeel::backgroundColourId));
    setColour (outlineColourId, findColour (VerdantineLookAndFeel::accentColourId));
    modifiedIndicator.setColour (VerdantineLookAndFeel::accentColourId,
                                 findColour (VerdantineLookAndFeel::textColourId));
}

void VerdantinePresetList::resized()
{
    setFont (getFont().withHeight (uiScale.scaled (fontHeight)));
    favouriteButton.setBounds (iconX, 0, getHeight(), getHeight());
    modifiedIndicator.setBounds (favouriteButton.getBounds());
    // Comes after the new font, because the name's left border is worked out from the font as well
    // as the size.
    updateName();
}

void VerdantinePresetList::currentPresetChanged (VerdantinePresetManager&)
{
    updateName();
    updateIcons();
}

void VerdantinePresetList::presetModifiedChanged (VerdantinePresetManager&)
{
    updateName();
    updateIcons();
}

void VerdantinePresetList::updateName()
{
    if (const auto preset = manager.getCurrentPreset())
    {
        // A name that would run into the icon moves to the right, as far as it has to.
        const auto iconRoom = getHeight() + 2 * iconX;
        const auto overlap = getFont().getStringWidth (preset->getName()) - getWidth() + iconRoom;
        // iconRoom is the square icon with its inset on both sides, 20 + 2 * 4 = 28 at a height of
        // 20, and the left border stays between 0 and that.
        setBorderSize ({ 1, juce::jlimit (0, iconRoom, overlap), 1, textBorder });
        setText (preset->getName(), juce::dontSendNotification);
    }
    else
    {
        setBorderSize ({ 1, textBorder, 1, textBorder });
        setText (manager.getCurrentPresetName(), juce::dontSendNotification);
    }

    placeholders::setItalic (*this, manager.isPresetModified());
}

void VerdantinePresetList::updateIcons()
{
    const auto preset = manager.getCurrentPreset();
    const auto isModified = manager.isPresetModified();

    // Both icons have the same bounds, so their conditions must never hold together.
    favouriteButton.setVisible (preset != nullptr && ! manager.isDefaultPresetCurrent()
                                && ! isModified);
    favouriteButton.setHighlighted (manager.isFavourite (preset));
    modifiedIndicator.setVisible (isModified);
}

void VerdantinePresetList::toggleFavourite()
{
    if (const auto preset = manager.getCurrentPreset())
        manager.setFavourite (preset->getHash(), false);
}

void VerdantinePresetList::buildMenu()
{
    // Tests and sets the flag in one step, so a second press while the menu is open does nothing.
    if (std::exchange (isMenuOpen, true))
        return;

    // showMenuAsync returns at once; the callback's copy of this pointer keeps the choices alive
    // until the menu closes.
    const auto choices = std::make_shared<PresetMenu> (manager, uiScale.factor());
    auto menu = choices->build();
    menu.setLookAndFeel (&getLookAndFeel());
    menu.showMenuAsync (
        juce::PopupMenu::Options().withTargetComponent (this).withMaximumNumColumns (1),
        [self = SafePointer (this), choices] (int itemId)
        {
            if (self == nullptr)
                return;

            // A menu closed without a choice calls back as well, with 0, so the flag is cleared
            // then too.
            self->isMenuOpen = false;
            choices->choose (itemId);
        });
}
