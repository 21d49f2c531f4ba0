#pragma once

#include "editor/pages/settings/PellucidorSettingsPage.h"
#include "editor/pages/settings/SettingsSection.h"
#include "editor/widgets/FilledButton.h"

/** Shows the preset folder, and stores the current sound as the one that new instances start with.
 */
class PellucidorSettingsPage::PresetsSection final : public SettingsSection
{
public:
    PresetsSection (VerdantineAudioProcessor&, std::function<void()> onSaveDefault);

private:
    FilledButton folderButton, defaultButton;
};
