/*
 * Puts two buttons beside the inherited preset navigation and swaps them for a progress text while
 * a scan runs. The buttons act directly on the page that owns this component, and the page calls
 * showScanState() in return.
 */
#include "browser/library/NavComponent.h"

namespace
{
constexpr int preferredWidth = 240;
} // namespace

PresetLibraryPage::NavComponent::NavComponent (PresetLibraryPage& page,
                                               VerdantineParameterBool* active,
                                               ManagedTimerSource& timerSource)
    : BrowserNavigation (page, {}, active, timerSource, page.uiScale),
      importButton ("IMPORT", page.uiScale),
      rescanButton ("RESCAN", page.uiScale),
      scanningLabel ("scanning", "scanning", page.uiScale)
{
    // The page is still under construction here, so the callbacks only keep a reference to it for
    // a later click.
    importButton.onClick = [&page] { page.importPreset(); };
    rescanButton.onClick = [&page] { page.manager.rescan(); };

    for (auto* button : { &importButton, &rescanButton })
    {
        button->setFillOpacity (0.0f);
        addAndMakeVisible (*button);
    }

    scanningLabel.setJustificationType (juce::Justification::centredRight);
    addChildComponent (scanningLabel);
}

void PresetLibraryPage::NavComponent::showScanState (bool isScanning, float progress)
{
    importButton.setVisible (! isScanning);
    rescanButton.setVisible (! isScanning);
    scanningLabel.setVisible (isScanning);
    // The cast cuts off the fraction: a progress of 0.999 reads 99%.
    scanningLabel.setText ("scanning " + juce::String (static_cast<int> (progress * 100.0f)) + "%",
                           juce::dontSendNotification);
}

int PresetLibraryPage::NavComponent::getPreferredWidth() const
{
    return preferredWidth;
}

void PresetLibraryPage::NavComponent::resized()
{
    BrowserNavigation::resized();

    auto area = getFreeArea();
    // The label takes the whole free area before the buttons divide it, as showScanState() never
    // shows both.
    scanningLabel.setBounds (area);
    rescanButton.setBounds (area.removeFromRight (getScale().pixels (buttonWidth)));
    area.removeFromRight (getScale().pixels (buttonGap));
    importButton.setBounds (area.removeFromRight (getScale().pixels (buttonWidth)));
}
