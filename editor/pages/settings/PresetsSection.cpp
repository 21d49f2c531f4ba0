/*
 * Offers two buttons, one that opens the preset folder and one that hands over to the callback for
 * saving the default settings.
 */
#include "editor/pages/settings/PresetsSection.h"

#include "presets/library/VerdantinePresetManager.h"
#include "processor/VerdantineAudioProcessor.h"
#include "support/Launcher.h"

namespace
{
constexpr float gap = 16.0f;
} // namespace

PellucidorSettingsPage::PresetsSection::PresetsSection (VerdantineAudioProcessor& owner,
                                                        std::function<void()> onSaveDefault)
    : SettingsSection ("Presets", gap, owner.getSettings().uiScale),
      folderButton ("REVEAL", getUiScale()),
      defaultButton ("SAVE", getUiScale())
{
    addRow ("Presets folder", folderButton);
    addRow ("Default settings", defaultButton);

    for (auto* button : { &folderButton, &defaultButton })
        button->setFontHeight (buttonFontHeight);

    // The folder is looked up at each click, so the button follows a change of preset root. The
    // processor must outlive this section.
    folderButton.onClick = [&owner] { openFile (owner.getPresetManager().getPresetRoot()); };
    defaultButton.onClick = std::move (onSaveDefault);
}
