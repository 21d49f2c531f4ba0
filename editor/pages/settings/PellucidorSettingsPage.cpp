/*
 * Stacks three sections under one another and carries out two actions on their behalf. The info
 * and presets sections get callbacks into this page: one asks for the tutorial and leaves the
 * page, the other saves the default preset and reports a failure in the alert. The alert is hidden
 * again when the page is.
 */
#include "editor/pages/settings/PellucidorSettingsPage.h"

#include "editor/pages/settings/GraphicsSection.h"
#include "editor/pages/settings/InfoSection.h"
#include "editor/pages/settings/PresetsSection.h"
#include "editor/pages/tutorial/TutorialKeys.h"
#include "presets/library/VerdantinePresetManager.h"
#include "processor/VerdantineAudioProcessor.h"

namespace
{
// At scale 1 the margins, gaps and sections add up to 594 pixels: 16 + 12 + 230 + 24 + 180 + 24 +
// 108.
constexpr int extraTopMargin = 16;
constexpr float topMargin = 12.0f;
constexpr float sectionGap = 24.0f;
constexpr float infoHeight = 230.0f;
constexpr float graphicsHeight = 180.0f;
constexpr float presetsHeight = 108.0f;
} // namespace

PellucidorSettingsPage::PellucidorSettingsPage (VerdantineAudioProcessor& owner,
                                                ManagedTimerSource& timerSource)
    : processor (owner),
      uiScale (owner.getSettings().uiScale),
      navigation (*this, "SETTINGS", uiScale),
      infoSection (std::make_unique<InfoSection> (owner, [this] { runTutorial(); })),
      graphicsSection (std::make_unique<GraphicsSection> (owner.getSettings(), timerSource)),
      presetsSection (std::make_unique<PresetsSection> (owner, [this] { saveDefaultSettings(); })),
      alert (uiScale)
{
    addAndMakeVisible (*infoSection);
    addAndMakeVisible (*graphicsSection);
    addAndMakeVisible (*presetsSection);
    // Added last, so that it lies in front of the sections, and hidden until there is something to
    // say.
    addChildComponent (alert);
}

PellucidorSettingsPage::~PellucidorSettingsPage() = default;

void PellucidorSettingsPage::pageHidden (Host& formerHost)
{
    VerdantinePage::pageHidden (formerHost);
    alert.setVisible (false);
}

void PellucidorSettingsPage::resized()
{
    auto area = getLocalBounds();

    if (area.isEmpty())
        return;

    // Set before the margins come off, so that the alert covers the page to its edges.
    alert.setBounds (area);

    // The extra margin never grows. It has to shrink, or a small page would lose its last row.
    area.removeFromTop (std::min (extraTopMargin, uiScale.pixels (extraTopMargin)));
    area.removeFromTop (uiScale.pixels (topMargin));
    infoSection->setBounds (area.removeFromTop (uiScale.pixels (infoHeight)));
    area.removeFromTop (uiScale.pixels (sectionGap));
    graphicsSection->setBounds (area.removeFromTop (uiScale.pixels (graphicsHeight)));
    area.removeFromTop (uiScale.pixels (sectionGap));
    presetsSection->setBounds (area.removeFromTop (uiScale.pixels (presetsHeight)));
}

void PellucidorSettingsPage::runTutorial()
{
    // The request has to be in place before the page is left, as the main page may be shown during
    // exitPage().
    processor.getTransientProperties().setValue (tutorialKeys::requested, true);
    exitPage();
}

void PellucidorSettingsPage::saveDefaultSettings()
{
    const auto result = processor.getPresetManager().saveDefaultPreset (
        processor.getProcessorState(), processor.getMidiMappings());

    // Success is silent.
    if (result.failed())
        alert.showNotice ("SAVE FAILED", result.getErrorMessage());
}
