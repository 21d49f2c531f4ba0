/*
 * Builds three rows that bind two toggles and a combo box to settings parameters, and styles them.
 * No callbacks are set here, as each control is given its parameter on construction.
 */
#include "editor/pages/settings/GraphicsSection.h"

#include "processor/parameters/SettingsParameters.h"

namespace
{
constexpr float gap = 16.0f;
constexpr float comboBoxFontHeight = 14.0f;
} // namespace

PellucidorSettingsPage::GraphicsSection::GraphicsSection (const SettingsParameters& settings,
                                                          ManagedTimerSource& timerSource)
    : SettingsSection ("Graphics", gap, settings.uiScale),
      metersToggle (*settings.showMeters, timerSource, settings.uiScale),
      openGLToggle (*settings.useOpenGL, timerSource, settings.uiScale),
      colourSchemeBox (*settings.colourScheme, timerSource)
{
    // The order of these calls is the order of the rows from top to bottom. The section keeps bare
    // pointers to the controls, which this class owns as members.
    addRow ("Show meters", metersToggle);
    addRow ("OpenGL graphics rendering*", openGLToggle);
    addRow ("Color scheme", colourSchemeBox);

    for (auto* toggle : { &metersToggle, &openGLToggle })
    {
        toggle->setButtonText ("ON");
        toggle->setOffText ("OFF");
        toggle->setFontHeight (buttonFontHeight);
    }

    metersToggle.setTooltip ("Render Plug-in Using OpenGL and add Meters "
                             "(UI MUST BE CLOSED AND OPENED AGAIN TO CHANGE RENDERING ENGINE)");

    colourSchemeBox.setFontHeight (comboBoxFontHeight);
    colourSchemeBox.setJustificationType (juce::Justification::centred);
}
