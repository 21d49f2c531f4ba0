#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class ManagedTimerSource;
class PellucidorProcessor;
class PresetLibraryPage;
class PresetSavePage;
class VerdantinePage;
class VerdantineParameterBool;

/** The preset toolbar of the navigation bar: undo and redo, the A/B slots, the preset menu with
    its arrows, and the buttons for the library, save and settings pages.

    It owns those three pages but never shows one itself; it asks its listeners to.
    Message thread only.
*/
class VerdantinePresetBar final : public juce::Component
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
    VerdantinePresetBar (PellucidorProcessor&,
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

    void resized() override;

private:
    class Controls;

    void requestPage (VerdantinePage&);

    juce::ListenerList<Listener> listeners;
    std::unique_ptr<VerdantinePage> settingsPage;
    std::unique_ptr<PresetLibraryPage> libraryPage;
    std::unique_ptr<PresetSavePage> savePage;
    std::unique_ptr<Controls> controls;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VerdantinePresetBar)
};
