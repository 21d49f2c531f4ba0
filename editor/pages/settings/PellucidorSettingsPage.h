/*
 * Declares a page that owns its three sections and the alert in which a failed save is reported.
 * The sections are nested classes, two of which act on the page through callbacks.
 */
#pragma once

#include "editor/pages/PageAlert.h"
#include "editor/pages/TitledNavigationComponent.h"

class ManagedTimerSource;
class VerdantineAudioProcessor;

/** The page with the plug-in's version and help, its graphics settings and two preset actions.
    Message thread only.
*/
class PellucidorSettingsPage final : public VerdantinePage
{
public:
    PellucidorSettingsPage (VerdantineAudioProcessor&, ManagedTimerSource&);
    /* Defined in the source file, where the section classes are complete, as unique_ptr needs to
       delete them. */
    ~PellucidorSettingsPage() override;

    [[nodiscard]] bool showsPresetBar() const override { return false; }
    [[nodiscard]] NavigationComponent* getNavigationComponent() override { return &navigation; }

    void pageHidden (Host&) override;
    void resized() override;

private:
    class InfoSection;
    class GraphicsSection;
    class PresetsSection;

    void runTutorial();
    void saveDefaultSettings();

    VerdantineAudioProcessor& processor;
    /* Declared before the navigation and the alert, whose constructors take it: members are
       initialised in this order. */
    UiScale uiScale;
    TitledNavigationComponent navigation;
    std::unique_ptr<InfoSection> infoSection;
    std::unique_ptr<GraphicsSection> graphicsSection;
    std::unique_ptr<PresetsSection> presetsSection;
    PageAlert alert;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PellucidorSettingsPage)
};
