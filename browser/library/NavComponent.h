#pragma once

#include "browser/library/PresetLibraryPage.h"
#include "browser/widgets/BrowserNavigation.h"
#include "editor/widgets/FilledButton.h"

/** IMPORT and RESCAN, or in their place the progress of a scan, beside the preset bar. */
class PresetLibraryPage::NavComponent final : public BrowserNavigation
{
public:
    NavComponent (PresetLibraryPage&, VerdantineParameterBool* active, ManagedTimerSource&);

    void showScanState (bool isScanning, float progress);

    [[nodiscard]] int getPreferredWidth() const override;
    void resized() override;

private:
    FilledButton importButton, rescanButton;
    VerdantineLabel scanningLabel;
};
