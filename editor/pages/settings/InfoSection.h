/*
 * Declares a settings section whose update row changes as the version checker reports.
 * changeListenerCallback() passes on to updateVersionStatus(), which picks between showStatus()
 * and showOffer().
 */
#pragma once

#include "editor/pages/settings/PellucidorSettingsPage.h"
#include "editor/pages/settings/SettingsSection.h"
#include "editor/widgets/FilledButton.h"
#include "editor/widgets/PluginInfoComponent.h"

class VerdantineVersionChecker;

/** The logo, the version, what the update check found, the user guide and the tutorial. */
class PellucidorSettingsPage::InfoSection final : public SettingsSection,
                                                  private juce::ChangeListener
{
public:
    InfoSection (VerdantineAudioProcessor&, std::function<void()> onRunTutorial);
    ~InfoSection() override;

private:
    // Called by the base class's resized() before it places the rows.
    void layOutAboveRows (juce::Rectangle<int>& remainingArea) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    void updateVersionStatus();
    void showStatus (const juce::String& text);
    void showOffer (const juce::String& text,
                    const juce::String& buttonText,
                    const juce::String& tooltip);
    void retryOrUpdate();

    // Must outlive this section, whose destructor still unregisters from it.
    VerdantineVersionChecker& versionChecker;
    PluginInfoComponent logo;
    VerdantineLabel versionLabel;
    FilledButton updateButton, userGuideButton, tutorialButton;
    // Points to a label that the base class's rows own; set once, in the constructor.
    VerdantineLabel* statusLabel = nullptr; // the caption of the update row
};
