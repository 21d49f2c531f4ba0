#pragma once

#include "browser/bar/VerdantinePresetBar.h"
#include "editor/pages/VerdantinePage.h"
#include "editor/style/UiScale.h"

class VerdantineAudioProcessor;

/** The strip above the pages: the preset bar, and over it the current page's navigation part.
    Message thread only.
*/
class VerdantineNavBar final : public juce::Component, private VerdantinePresetBar::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void showPage (VerdantineNavBar&, VerdantinePage&) = 0;
        virtual void closePage (VerdantineNavBar&) = 0;
    };

    /** The three pages pass on to the preset bar, which owns them. */
    VerdantineNavBar (VerdantineAudioProcessor&,
                      std::unique_ptr<VerdantinePage> settingsPage,
                      std::unique_ptr<VerdantinePage> libraryPreview,
                      std::unique_ptr<VerdantinePage> savePreview,
                      ManagedTimerSource&,
                      VerdantineParameterBool* activeParameter);
    ~VerdantineNavBar() override;

    void addListener (Listener*);
    void removeListener (Listener*);

    /** Without a page the bar is empty. */
    void setCurrentPage (VerdantinePage* page, bool isMainPage);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void presetBarPageRequested (VerdantinePresetBar&, VerdantinePage&) override;
    void presetBarPageDismissed (VerdantinePresetBar&) override;

    UiScale uiScale;
    VerdantinePresetBar presetBar;
    VerdantinePage::NavigationComponent* navigationComponent = nullptr;
    juce::ListenerList<Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VerdantineNavBar)
};
