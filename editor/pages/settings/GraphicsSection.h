#pragma once

#include "editor/pages/settings/PellucidorSettingsPage.h"
#include "editor/pages/settings/SettingsSection.h"
#include "editor/widgets/FilledToggleButton.h"
#include "editor/widgets/VerdantineComboBox.h"

struct SettingsParameters;

/** The meters, OpenGL and the colour scheme. The controls act through their parameters alone. */
class PellucidorSettingsPage::GraphicsSection final : public SettingsSection
{
public:
    GraphicsSection (const SettingsParameters&, ManagedTimerSource&);

private:
    FilledToggleButton metersToggle, openGLToggle;
    VerdantineComboBox colourSchemeBox;
};
