#pragma once

#include "browser/bar/PresetSlotButton.h"
#include "browser/bar/PresetSlotCopyButton.h"
#include "browser/bar/VerdantinePresetList.h"
#include "editor/widgets/VerdantineLabel.h"

#include <memory>

class ManagedTimerSource;
class PresetLibraryPage;
class PresetSavePage;
class VerdantineAudioProcessor;
class VerdantinePage;
class VerdantineParameterBool;

/** The preset toolbar of the navigation bar: undo and redo, the A/B slots, the preset menu with
    its arrows, and the buttons for the library, save and settings pages.

    It owns those three pages but never shows one itself; it asks its listeners to.
    Message thread only.
*/
class VerdantinePresetBar final : public juce::Component,
                                  private VerdantinePresetManager::Listener,
                                  private juce::ChangeListener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void presetBarPageRequested (VerdantinePresetBar&, VerdantinePage&) {}

        /** The page that is shown should make way for the main page. */
        virtual void presetBarPageDismissed (VerdantinePresetBar&) {}
    };

    /** The previews are copies of the main page, which the library and save pages show scaled
        down. Without an `activeParameter` those two pages have no ACTIVE switch.
    */
    VerdantinePresetBar (VerdantineAudioProcessor&,
                         std::unique_ptr<VerdantinePage> settingsPage,
                         std::unique_ptr<VerdantinePage> libraryPreview,
                         std::unique_ptr<VerdantinePage> savePreview,
                         ManagedTimerSource&,
                         VerdantineParameterBool* activeParameter);
    ~VerdantinePresetBar() override;

    void addListener (Listener*);
    void removeListener (Listener*);

    /** To be called after every change of page; `page` may be null. */
    void setCurrentPage (VerdantinePage* page, bool isMainPage);

    void lookAndFeelChanged() override;
    void resized() override;

private:
    void slotStateChanged (VerdantinePresetManager&) override { updateSlots(); }
    void scanStateChanged (VerdantinePresetManager&) override { updateScanState(); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    void connectButtons();
    void requestPage (VerdantinePage&);
    void toggleLibrary();
    void stepPreset (bool previous);

    void updateScanState();
    void updateSlots();
    void updateUndoButtons();
    void updateUpdateIndicator();

    VerdantineAudioProcessor& processor;
    VerdantinePresetManager& manager;
    UiScale uiScale;
    std::unique_ptr<VerdantinePage> settingsPage;
    VerdantinePresetList presetList;
    VerdantineLabel scanLabel;
    VerdantineClosedPathButton previousButton, nextButton;
    FilledButton undoButton, redoButton, libraryButton, saveButton, settingsButton;
    PresetSlotButton slotButton;
    PresetSlotCopyButton copyButton;
    juce::ListenerList<Listener> listeners;
    std::unique_ptr<PresetLibraryPage> libraryPage;
    std::unique_ptr<PresetSavePage> savePage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VerdantinePresetBar)
};
