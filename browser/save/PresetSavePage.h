#pragma once

#include "browser/widgets/BrowserNavigation.h"
#include "browser/widgets/PresetFileChooser.h"
#include "editor/pages/PageAlert.h"
#include "editor/pages/VerdantinePage.h"

class PresetPreview;
class VerdantineAudioProcessor;
class VerdantinePresetManager;

/** The page on which the sound is saved as a preset, or as the default for new instances.

    It closes after a save. After a failure it stays as it is and says what went wrong. No key
    pressed on it reaches the host. Message thread only.
*/
class PresetSavePage final : public VerdantinePage
{
public:
    using NavComponent = BrowserNavigation;
    class SaveAsSection;
    using PreviewSection = PresetPreview;
    class DetailsSection;

    PresetSavePage (VerdantineAudioProcessor&,
                    std::unique_ptr<juce::Component> previewPage,
                    ManagedTimerSource&,
                    VerdantineParameterBool* activeParameter);
    ~PresetSavePage() override;

    /** What SAVE AS ... does with the chosen file. The chooser has asked about replacing that one;
        if the extension makes it another file that exists, the page asks again. */
    void saveToChosenFile (const juce::File&);

    [[nodiscard]] bool showsPresetBar() const override { return false; }
    [[nodiscard]] NavigationComponent* getNavigationComponent() override { return &navigation; }
    void pageShown (Host&) override;
    void pageHidden (Host&) override;

    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    [[nodiscard]] juce::File getInitialSaveAsFolder() const;
    [[nodiscard]] juce::String getDefaultAuthor() const;
    [[nodiscard]] bool canSave() const;

    void fillFields();
    void refreshTagLists();
    void entriesChanged();

    void saveOnReturn();
    void saveToUser();
    void saveAs();
    void confirmOverwrite (const juce::File&, const juce::String& note);
    void saveToFile (const juce::File&);
    void saveAsDefault();
    void reportFailure (const juce::String& reason);
    void refuseLongName (const juce::File&);

    VerdantineAudioProcessor& processor;
    VerdantinePresetManager& manager;
    UiScale uiScale;
    juce::File saveAsFolder;
    NavComponent navigation;
    std::unique_ptr<SaveAsSection> saveAsSection;
    std::unique_ptr<PreviewSection> previewSection;
    std::unique_ptr<DetailsSection> detailsSection;
    PageAlert alert;
    PresetFileChooser fileChooser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetSavePage)
};
