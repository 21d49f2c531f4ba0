/*
 * Supplies the product's look, page size and pages to the shared editor base, which decides when
 * to create them and owns the window logic.
 */
#include "editor/window/PellucidorEditor.h"

#include "editor/pages/main/PellucidorMainPageContainer.h"
#include "editor/pages/settings/PellucidorSettingsPage.h"
#include "editor/style/PellucidorLookAndFeel.h"
#include "processor/PellucidorProcessor.h"

namespace
{
// At scale 1. The base adds its bar of 32 to the height, so the whole window is 900 by 612.
constexpr int pageWidth = 900;
constexpr int pageHeight = 580;
} // namespace

PellucidorEditor::PellucidorEditor (PellucidorProcessor& owner)
    : VerdantineAudioProcessorEditor (
        owner,
        pageWidth,
        pageHeight,
        std::make_unique<PellucidorLookAndFeel> (owner.getSettings().uiScale))
{
}

PellucidorEditor::~PellucidorEditor()
{
    // Has to happen here, while this class's overrides still exist; the base destructor runs too
    // late for that.
    stopRendering();
}

std::unique_ptr<VerdantinePage> PellucidorEditor::createMainPage (bool openGL)
{
    return std::make_unique<PellucidorMainPageContainer> (getProductProcessor(), *this, openGL);
}

std::unique_ptr<VerdantinePage> PellucidorEditor::createSettingsPage()
{
    return std::make_unique<PellucidorSettingsPage> (getProductProcessor(), *this);
}
