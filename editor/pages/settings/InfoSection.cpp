/*
 * Shows the logo, the installed version and an update row that follows the version checker. Each
 * change message leads to updateVersionStatus(), which reads the checker's status and picks a
 * quiet status line or an offer with a button. That one button either retries a failed check or
 * opens the follow-up link, depending on the status when it is clicked. The section listens to the
 * checker from construction to destruction.
 */
#include "editor/pages/settings/InfoSection.h"

#include "presets/update/VerdantineVersionChecker.h"
#include "processor/VerdantineAudioProcessor.h"
#include "support/Launcher.h"
#include "support/Product.h"

#include "BinaryData.h"

namespace
{
constexpr float gap = 10.0f;
constexpr float logoWidth = 150.0f;
constexpr float logoHeight = 40.0f;
constexpr float quietStatusAlpha = 0.75f;
} // namespace

PellucidorSettingsPage::InfoSection::InfoSection (VerdantineAudioProcessor& owner,
                                                  std::function<void()> onRunTutorial)
    : SettingsSection ("Info", gap, owner.getSettings().uiScale),
      versionChecker (owner.getVersionChecker()),
      logo (BinaryData::PellucidorLogo5_svg,
            BinaryData::PellucidorLogo5_svgSize,
            juce::Colours::black),
      versionLabel ("Version", juce::String ("v") + product::version, getUiScale()),
      updateButton ("UPDATE", getUiScale()),
      userGuideButton ("SHOW", getUiScale()),
      tutorialButton ("RUN", getUiScale())
{
    addAndMakeVisible (logo);
    addRow ("Installed version:", versionLabel);
    // The caption starts blank and is filled by updateVersionStatus(). The pointer stays valid as
    // more rows are added, since each label is held by its own unique_ptr.
    statusLabel = &addRow ({}, updateButton);
    addRow ("User Guide", userGuideButton);
    addRow ("Tutorial", tutorialButton);

    for (auto* button : { &updateButton, &userGuideButton, &tutorialButton })
        button->setFontHeight (buttonFontHeight);

    updateButton.onClick = [this] { retryOrUpdate(); };
    userGuideButton.onClick = [&owner] { openFile (owner.getUserGuideFile()); };
    tutorialButton.onClick = std::move (onRunTutorial);

    versionChecker.addChangeListener (this);
    // Shows the present status at once, as a change message comes only with a later change.
    updateVersionStatus();
}

PellucidorSettingsPage::InfoSection::~InfoSection()
{
    // The checker would otherwise go on calling a deleted section.
    versionChecker.removeChangeListener (this);
}

void PellucidorSettingsPage::InfoSection::layOutAboveRows (juce::Rectangle<int>& remainingArea)
{
    // What is taken from the area here is lost to the rows, so they start under the logo.
    remainingArea.removeFromTop (getUiScale().pixels (gap));
    logo.setBounds (getCentredColumn (
        remainingArea.removeFromTop (getUiScale().pixels (logoHeight)), logoWidth));
}

void PellucidorSettingsPage::InfoSection::changeListenerCallback (juce::ChangeBroadcaster*)
{
    updateVersionStatus();
}

void PellucidorSettingsPage::InfoSection::updateVersionStatus()
{
    const auto status = versionChecker.getStatus();

    // The state comes first: a check that is running or has failed hides any updateAvailable flag.
    if (status.state == UpdateCheckState::checking)
        showStatus ("Checking for updates...");
    else if (status.state == UpdateCheckState::failed)
        showOffer ("Could not obtain latest version info!", "RETRY", status.statusText);
    else if (status.updateAvailable)
        showOffer ("Newer version (v" + status.latestVersion + ") is available for download:",
                   "UPDATE", {});
    else
        showStatus ("You are running the latest available version");

    // The button may have been shown or hidden without a change of size, so the caption's border
    // has to be worked out again.
    resized();
}

void PellucidorSettingsPage::InfoSection::showStatus (const juce::String& text)
{
    statusLabel->setText (text, juce::dontSendNotification);
    statusLabel->setJustificationType (juce::Justification::centred);
    statusLabel->setAlpha (quietStatusAlpha);
    updateButton.setVisible (false);
}

void PellucidorSettingsPage::InfoSection::showOffer (const juce::String& text,
                                                     const juce::String& buttonText,
                                                     const juce::String& tooltip)
{
    statusLabel->setText (text, juce::dontSendNotification);
    statusLabel->setJustificationType (juce::Justification::centredLeft);
    statusLabel->setAlpha (1.0f);
    updateButton.setButtonText (buttonText);
    // An empty tooltip clears the error text left by an earlier failure.
    updateButton.setTooltip (tooltip);
    updateButton.setVisible (true);
}

void PellucidorSettingsPage::InfoSection::retryOrUpdate()
{
    const auto status = versionChecker.getStatus();

    if (status.state == UpdateCheckState::failed)
        versionChecker.run(); // blocks this thread, for no longer than the checker's time-outs
    else
        openWebLink (status.followupURL.toString (true));
}
