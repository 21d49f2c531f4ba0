/*
 * Lets the user name and describe the current sound and writes it as a preset. pageShown() fills
 * the fields from the manager, and entriesChanged() passes later edits on to the save buttons and
 * the preview. A save starts in saveToUser() or saveAs(), may pause at the question in
 * confirmOverwrite(), and ends in saveToFile(), which leaves the page on success and keeps it open
 * with a notice on failure. saveAsDefault() goes its own way and stores the processor's state
 * without reading the fields.
 */
#include "browser/save/PresetSavePage.h"

#include "browser/save/DetailsSection.h"
#include "browser/save/PresetFileNames.h"
#include "browser/save/SaveAsSection.h"
#include "browser/widgets/PresetPreview.h"
#include "browser/widgets/ShownCreator.h"
#include "presets/library/VerdantinePresetManager.h"
#include "processor/VerdantineAudioProcessor.h"
#include "support/AtomicFile.h"
#include "support/ShortenedText.h"

namespace
{
constexpr const char* saveAsFolderKey = "preset_saving_folder";
constexpr float topBandHeight = 96.0f;
constexpr PresetPreview::Margins previewMargins { .top = 24.0f, .bottom = 24.0f };
} // namespace

// The members build on each other: getInitialSaveAsFolder() reads the processor and the manager,
// and the details section reads uiScale while it is constructed, so those have to be initialised
// first.
PresetSavePage::PresetSavePage (VerdantineAudioProcessor& owner,
                                std::unique_ptr<juce::Component> previewPage,
                                ManagedTimerSource& timerSource,
                                VerdantineParameterBool* activeParameter)
    : processor (owner),
      manager (owner.getPresetManager()),
      uiScale (owner.getSettings().uiScale),
      saveAsFolder (getInitialSaveAsFolder()),
      navigation (*this, "SAVE PRESET", activeParameter, timerSource, uiScale),
      saveAsSection (std::make_unique<SaveAsSection> (*this)),
      previewSection (
          std::make_unique<PreviewSection> (std::move (previewPage), previewMargins, uiScale)),
      detailsSection (std::make_unique<DetailsSection> (*this)),
      alert (uiScale)
{
    setWantsKeyboardFocus (true);
    alert.setWantsKeyboardFocus (true);

    addAndMakeVisible (*saveAsSection);
    addAndMakeVisible (*previewSection);
    addAndMakeVisible (*detailsSection);
    // Added after the sections, so that it covers them.
    addChildComponent (alert);
}

// Defined here, where the section classes are complete, because their unique pointers need that to
// delete them.
PresetSavePage::~PresetSavePage() = default;

void PresetSavePage::saveToChosenFile (const juce::File& chosen)
{
    saveAsFolder = chosen.getParentDirectory();

    // The file dialog has already asked about the name that was chosen. If the extension changes
    // that name, as with "Bass.wav", the dialog has not asked about the resulting file, so the
    // question comes from here.
    if (const auto file = presetFileNames::withPresetExtension (chosen);
        file != chosen && file.exists())
        confirmOverwrite (file, shortenedName (file.getFileName()) + "\n");
    else
        saveToFile (file);
}

void PresetSavePage::pageShown (Host& window)
{
    VerdantinePage::pageShown (window);
    // saveAsDefault() turns this off after a success, and a new visit offers it again.
    saveAsSection->setDefaultEnabled (true);
    fillFields();
    refreshTagLists();
    // Reads the name and category back from the fields, so it has to come after they are filled.
    entriesChanged();

    // Otherwise the focus falls to the exit cross, and Return would close the page.
    if (isShowing())
        grabKeyboardFocus();
}

void PresetSavePage::pageHidden (Host& window)
{
    VerdantinePage::pageHidden (window);
    // A question left open must not come back with the page.
    alert.setVisible (false);
    processor.getInstanceProperties().setValue (saveAsFolderKey, saveAsFolder.getFullPathName());
}

void PresetSavePage::resized()
{
    if (getLocalBounds().isEmpty())
        return;

    auto area = getLocalBounds();
    saveAsSection->setBounds (area.removeFromTop (uiScale.pixels (topBandHeight)));
    // A third of the whole page, not of what is left. At scale 1 a height of 600 is split into 96,
    // 200 and 304.
    previewSection->setBounds (area.removeFromTop (getHeight() / 3));
    previewSection->setPreviewSize (getWidth(), getHeight());
    detailsSection->setBounds (area);
    alert.setBounds (getLocalBounds());
}

// Keys other than Tab count as handled even when nothing happens, so they do not travel on to the
// parent components.
bool PresetSavePage::keyPressed (const juce::KeyPress& key)
{
    if (key.isKeyCode (juce::KeyPress::returnKey))
        saveOnReturn();

    // Tab is left to the framework, which moves the focus on to the next field.
    return ! key.isKeyCode (juce::KeyPress::tabKey);
}

juce::File PresetSavePage::getInitialSaveAsFolder() const
{
    const auto stored = processor.getInstanceProperties().getValue (saveAsFolderKey);
    // The stored text may be empty or name a folder that is gone. The path is tested first because
    // juce::File expects an absolute one.
    const auto isUsable = juce::File::isAbsolutePath (stored) && juce::File (stored).isDirectory();
    return isUsable ? juce::File (stored) : manager.getPresetRoot();
}

juce::String PresetSavePage::getDefaultAuthor() const
{
    const auto author =
        processor.getSettingsFile().getValue (VerdantinePresetManager::lastSavedAuthorKey);
    return author.isNotEmpty() ? author : juce::SystemStats::getLogonName();
}

bool PresetSavePage::canSave() const
{
    return presetFileNames::isName (saveAsSection->getPresetName())
           && detailsSection->getCreator().category.isNotEmpty();
}

void PresetSavePage::fillFields()
{
    const auto preset = manager.getCurrentPreset();
    // Without a preset, or after randomising, the page starts afresh: no name, and the default
    // author in place of the preset's details.
    const auto isTemplate = preset != nullptr && ! manager.isRandomised();
    auto creator =
        isTemplate ? getShownCreator (*preset) : Preset::Creator { .author = getDefaultAuthor() };

    // canSave() demands a category, so an empty one would block saving until the user picked one.
    if (creator.category.isEmpty())
        creator.category = VerdantinePresetManager::genericCategory;

    saveAsSection->setPreset (isTemplate ? preset->getName() : juce::String(),
                              manager.isFavourite (preset));
    detailsSection->setCreator (creator);
}

void PresetSavePage::refreshTagLists()
{
    detailsSection->setLibraryNames (manager.getCategories (true), manager.getTags());
}

void PresetSavePage::entriesChanged()
{
    saveAsSection->updateSaveButtons (canSave());
    previewSection->setContent (
        { .name = saveAsSection->getPresetName(), .creator = detailsSection->getCreator() });
}

void PresetSavePage::saveOnReturn()
{
    // While a question or notice is open, Return must not start another save behind it.
    if (canSave() && ! alert.isVisible())
        saveToUser();
}

void PresetSavePage::saveToUser()
{
    const auto folder = manager.getUserFolder();
    folder.createDirectory();

    // Tests the folder itself, which covers one that was there before as well as one just created.
    if (! folder.isDirectory())
        reportFailure ("Could not create the folder " + shortenedPath (folder));
    else if (const auto file = presetFileNames::fileFor (saveAsSection->getPresetName(), folder);
             file.exists())
        confirmOverwrite (file, {});
    else
        saveToFile (file);
}

void PresetSavePage::saveAs()
{
    fileChooser.open ("Select file location...",
                      presetFileNames::fileFor (saveAsSection->getPresetName(), saveAsFolder),
                      juce::String ("*") + Preset::fileExtension,
                      juce::FileBrowserComponent::saveMode
                          | juce::FileBrowserComponent::warnAboutOverwriting,
                      [this] (const juce::File& file) { saveToChosenFile (file); });
}

// The note goes in front of the question. The callback holds its own copy of the file, as the
// answer can come after this call has returned.
void PresetSavePage::confirmOverwrite (const juce::File& file, const juce::String& note)
{
    alert.showQuestion ("OVERWRITE?",
                        note
                            + "A file with this name already exists and will be overwritten.\nAre "
                              "you sure you want to save?",
                        "SAVE", [this, file] { saveToFile (file); });

    // Typing must not go on behind the question.
    if (isShowing())
        alert.grabKeyboardFocus();
}

void PresetSavePage::saveToFile (const juce::File& file)
{
    // Tested before anything is written, so that the user learns how much of the name fits.
    if (! hasRoomForName (file))
    {
        refuseLongName (file);
        return;
    }

    const auto creator = detailsSection->getCreator();
    const auto result =
        manager.savePreset (file, creator.author, creator.authorUrl, creator.category, {},
                            creator.tags, creator.description, saveAsSection->isFavourite());

    if (result.failed())
    {
        reportFailure (result.getErrorMessage());
        return;
    }

    // Comes after the new file is written; a failed save returns above and leaves the older file
    // in place.
    presetFileNames::retireLegacyFile (file, manager.getPresetRoot());
    exitPage();
}

void PresetSavePage::saveAsDefault()
{
    if (const auto result =
            manager.saveDefaultPreset (processor.getProcessorState(), processor.getMidiMappings());
        result.failed())
        reportFailure (result.getErrorMessage());
    else
        saveAsSection->setDefaultEnabled (false);
}

void PresetSavePage::reportFailure (const juce::String& reason)
{
    alert.showNotice ("SAVE FAILED", reason);
}

void PresetSavePage::refuseLongName (const juce::File& file)
{
    const auto name = file.getFileNameWithoutExtension();
    const auto fitting = presetFileNames::countFittingCharacters (file);
    // With 6 of 10 characters fitting, this reads "Only 6 of its 10 characters fit." At 0
    // shortening the name would not help, so the text points to the folder instead.
    const auto room = fitting > 0 ? "Only " + juce::String (fitting) + " of its "
                                        + juce::String (name.length()) + " characters fit."
                                  : juce::String ("The folder's path leaves no room for a name.");

    alert.showNotice ("NAME TOO LONG",
                      "The name \"" + shortenedName (name) + "\" is too long for a file in "
                          + shortenedPath (file.getParentDirectory()) + ".\n" + room);
}
