/*
 * Fills in the save page of a real editor, saves in different ways and then looks at the files on
 * disk, the library and the page itself. Each test starts with the page already open. A save that
 * succeeds closes the page, so a null savePage() stands for success, while a question or a failure
 * leaves the page there with an alert over it. Tests that save repeatedly must therefore open the
 * page again or dismiss the alert first. Some tests run on Linux only, as they depend on its limit
 * for names, a limit on file size or the framework's own file chooser.
 */
#include "tests/browser/BrowserFixture.h"

#include "browser/save/PresetSavePage.h"
#include "browser/save/TagPicker.h"
#include "browser/widgets/IconButtons.h"
#include "browser/widgets/TagComponent.h"
#include "tests/helpers/FileSizeLimit.h"

namespace
{
using Chip = TagBag::TagComponent;

class SavePage : public BrowserFixture
{
protected:
    // The base fixture is complete by now, so its editor can be used to open the page.
    SavePage() { press ("Save"); }

    [[nodiscard]] PresetSavePage* savePage() const
    {
        // Null as soon as another page is shown, which is how the tests notice that saving has
        // finished.
        return dynamic_cast<PresetSavePage*> (&page());
    }
    [[nodiscard]] juce::TextEditor& field (const juce::String& name) const
    {
        return findShown<juce::TextEditor> (page(), name);
    }
    [[nodiscard]] bool canSave() const
    {
        return findShown<juce::Button> (page(), "SAVE TO USER").isEnabled();
    }
    [[nodiscard]] Chip& chip (const juce::String& text) const
    {
        return findShown<Chip> (page(), text);
    }

    void reopenWith (const juce::String& presetName)
    {
        // The page takes its fields from the preset that is current when it opens, so the preset
        // has to be loaded between leaving and opening.
        page().exitPage();
        load (presetName);
        press ("Save");
    }

    void saveToUser (const juce::String& name) const
    {
        enter (field ("Preset name"), name);
        press ("SAVE TO USER");
    }

    void addName (const juce::String& picker, const juce::String& text) const
    {
        // The search for "+" is limited to the named picker, since categories and tags can both be
        // added to.
        pressAndRelease (findShown<Chip> (findShown<TagPicker> (page(), picker), "+"), {}, {});
        enter (field ("New entry"), text);
        field ("New entry").keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        // Lets whatever the key press has posted run, so that the caller can look for the new chip
        // at once.
        pumpPendingMessages();
    }

    static void clickRightEnd (Chip& target)
    {
        // Three pixels in from the right edge is where a removable chip is removed. On a chip that
        // cannot be removed, the same click selects it.
        const juce::Point place { target.getWidth() - 3, 3 };
        pressAndRelease (target, place, place);
    }
};

// A message that needs more lines than its box has is cut at both ends, since it is centred.
bool showsWholly (juce::Label& message)
{
    // Draws the label with and without its text and compares the two outermost pixel rows at the
    // top and bottom. A difference there means that the text runs into the edge. The text is put
    // back before the comparison, so the label is left as it was.
    const auto drawn = message.createComponentSnapshot (message.getLocalBounds());
    const auto text = message.getText();
    message.setText ({}, juce::dontSendNotification);
    const auto blank = message.createComponentSnapshot (message.getLocalBounds());
    message.setText (text, juce::dontSendNotification);

    for (const auto y : { 0, 1, drawn.getHeight() - 2, drawn.getHeight() - 1 })
        for (auto x = 0; x < drawn.getWidth(); ++x)
            if (drawn.getPixelAt (x, y) != blank.getPixelAt (x, y))
                return false;

    return true;
}
} // namespace

TEST_F (SavePage, EverythingEnteredReachesTheFileAndTheLibrary)
{
    EXPECT_FALSE (canSave());
    EXPECT_TRUE (chip ("Generic").getTag().has (TagBag::TagInfo::selected));

    // The dot is part of the name: the file must become "Bus 1.5.vtn", not "Bus.vtn".
    enter (field ("Preset name"), "Bus 1.5");
    enter (field ("Author"), "Cleo");
    // The spaces around the address must be gone in the saved file.
    enter (field ("Website"), "  https://example.invalid/cleo ");
    enter (field ("Description"), "Glue.");
    addName ("Categories", "mix bus");
    addName ("Tags", "dark pad");
    // The same tag in other capitals must neither appear twice nor undo the selection of the
    // first.
    addName ("Tags", "DARK PAD");
    // "Wide" was not added on this page, so a click on its end selects it instead of removing it.
    clickRightEnd (chip ("Wide"));
    click (findShown<HeartButton> (page()));
    EXPECT_TRUE (showsText ("Dark Pad, Wide"));

    EXPECT_TRUE (page().keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_EQ (savePage(), nullptr);

    // Read back from disk, so that the checks cover what was written and not what the page still
    // remembers.
    const auto saved =
        Preset::load (root.getChildFile ("User/Bus 1.5.vtn"), Preset::XxHasher(), nullptr, false);
    EXPECT_EQ (saved->getAuthor(), "Cleo");
    EXPECT_EQ (saved->getAuthorUrl().toString (true), "https://example.invalid/cleo");
    EXPECT_EQ (saved->getDescription(), "Glue.");
    EXPECT_EQ (saved->getCategory(), "Mix Bus");
    EXPECT_EQ (saved->getTags().joinIntoString ("|"), "Dark Pad|Wide");
    EXPECT_TRUE (manager.isFavourite (saved));

    press ("Save");
    // A preset in the library uses the category now, so it can no longer be taken away from the
    // page.
    EXPECT_FALSE (chip ("Mix Bus").getTag().has (TagBag::TagInfo::removable));
}

TEST_F (SavePage, TheFieldsStartFromTheCurrentPresetOrTheLastAuthor)
{
    reopenWith ("Kick");
    EXPECT_EQ (field ("Preset name").getText(), "Kick");
    EXPECT_EQ (field ("Author").getText(), "Ada");
    EXPECT_EQ (field ("Website").getText(), "https://example.invalid/ada");
    EXPECT_EQ (field ("Description").getText(), "More click.");
    EXPECT_TRUE (showsText ("Drums") && showsText ("Punchy, Tight") && showsButton ("CLEAR TAGS"));

    findShown<juce::Button> (page(), "CLEAR TAGS").onClick();
    EXPECT_FALSE (showsText ("Punchy, Tight") || showsButton ("CLEAR TAGS"));

    // Both changes are made while the page is still open and show only once it is opened again. A
    // randomised sound has no preset to take the fields from, so they are empty except for the
    // author, who comes from the settings.
    fixture.getProcessor().getSettingsFile().setValue ("last_saved_preset_author", "Cleo");
    manager.markRandomised();
    press ("EXIT");
    press ("Save");
    EXPECT_EQ (field ("Preset name").getText() + field ("Website").getText()
                   + field ("Description").getText(),
               "");
    EXPECT_EQ (field ("Author").getText(), "Cleo");
    EXPECT_TRUE (showsText ("Generic"));
}

TEST_F (SavePage, LongEntriesShowTheirStart)
{
    const auto longText = [] (const char* word) { return juce::String::repeatedString (word, 30); };
    const auto name = longText ("Name ");

    replaceLibrary (
        [&] (const juce::File& folder)
        {
            writePresetFile (folder.getChildFile ("User/" + name + ".vtn"),
                             { .author = longText ("Author "),
                               .description = longText ("Description "),
                               .authorUrl = "https://example.invalid/" + longText ("page/") });
        });
    reopenWith (name);
    fixture.takeSnapshot ("save-long-entries");

    for (const auto* fieldName : { "Preset name", "Author", "Website", "Description" })
    {
        auto& shown = field (fieldName);
        // Makes sure that the text really is wider than its field; otherwise the start would be
        // visible wherever the field had scrolled to.
        ASSERT_GT (shown.getTextWidth(), shown.getWidth()) << fieldName;
        // If the field had scrolled to the end of the text, the first letter would lie left of the
        // visible area.
        const auto firstLetter = shown.getTextBounds ({ 0, 1 }).getBounds();
        EXPECT_TRUE (shown.getLocalBounds().contains (firstLetter)) << fieldName;
    }
}

TEST_F (SavePage, NothingIsSavedWithoutACategory)
{
    enter (field ("Preset name"), "Pad");
    addName ("Categories", "Pads");
    EXPECT_TRUE (canSave());

    // "Pads" was added here and is in no preset, so this click removes it and leaves no category
    // selected.
    clickRightEnd (chip ("Pads"));
    EXPECT_EQ (findIfShown<Chip> (page(), "Pads"), nullptr);
    EXPECT_FALSE (canSave());

    // The return key must obey the same condition as the disabled button.
    page().keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_FALSE (root.getChildFile ("User/Pad.vtn").exists());

    click (chip ("Drums"));
    // A second click does not deselect a category, unlike a switch that can be turned off, so
    // saving stays possible.
    click (chip ("Drums"));
    EXPECT_TRUE (canSave());
}

TEST_F (SavePage, OnlyTheFileThatWasAskedAboutIsOverwritten)
{
    const auto bass = root.getChildFile ("User/Bass.vtn");
    const auto other = writePresetFile (root.getChildFile ("User/Other.vtn"));
    // The contents are kept for comparison, because both files exist before and after whichever
    // one is written.
    const auto bassBefore = bass.loadFileAsString(), otherBefore = other.loadFileAsString();

    saveToUser ("Bass");
    ASSERT_TRUE (showsText ("OVERWRITE?"));
    press ("CANCEL");
    EXPECT_EQ (bass.loadFileAsString(), bassBefore);

    press ("SAVE TO USER");
    // The name is changed while the question about Bass is still open. Neither the new name nor
    // the return key may redirect the answer: "SAVE" overwrites Bass, which was asked about, and
    // leaves Other alone.
    enter (field ("Preset name"), "Other");
    page().keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    press ("SAVE");
    EXPECT_EQ (savePage(), nullptr);
    EXPECT_NE (bass.loadFileAsString(), bassBefore);
    EXPECT_EQ (other.loadFileAsString(), otherBefore);
}

TEST_F (SavePage, SaveAsAsksAgainWhenTheExtensionLeadsToAnotherFile)
{
    const TemporaryFolder elsewhere;
    const auto existing = elsewhere.write ("Lead.vtn", "precious");

    // A chooser would have asked about "Lead.txt" at most, but the preset goes to "Lead.vtn",
    // which exists. So the page has to ask for itself and name the real file.
    savePage()->saveToChosenFile (elsewhere / "Lead.txt");
    EXPECT_TRUE (
        findShown<juce::Label> (findShown<PageAlert> (page())).getText().startsWith ("Lead.vtn\n"));
    EXPECT_EQ (existing.loadFileAsString(), "precious");
    press ("CANCEL");

    // Here the chosen file is the one written, so the page saves without a second question.
    savePage()->saveToChosenFile (existing);
    EXPECT_EQ (savePage(), nullptr);
    EXPECT_EQ (manager.getCurrentPreset()->getFile(), existing);
    EXPECT_EQ (fixture.getProcessor().getInstanceProperties().getValue ("preset_saving_folder"),
               elsewhere.get().getFullPathName());
}

TEST_F (SavePage, AnOlderFileMakesWayWithoutOverwritingAnUnusedOne)
{
    const auto unused = root.getChildFile ("Unused Presets");
    // The last arguments, 1 and 2, make the two files differ, so that the checks below can tell
    // which one ended up where.
    const auto earlier =
        writePresetFile (unused.getChildFile ("Pad.qnel"), {}, 1).loadFileAsString();
    const auto older =
        writePresetFile (root.getChildFile ("User/Pad.qnel"), {}, 2).loadFileAsString();

    saveToUser ("Pad");
    // The older file with the same name leaves the user folder when "Pad.vtn" is saved. As
    // "Pad.qnel" is taken among the unused ones, it becomes "Pad-1.qnel".
    EXPECT_FALSE (root.getChildFile ("User/Pad.qnel").exists());
    EXPECT_EQ (unused.getChildFile ("Pad.qnel").loadFileAsString(), earlier);
    EXPECT_EQ (unused.getChildFile ("Pad-1.qnel").loadFileAsString(), older);
}

TEST_F (SavePage, AFileInPlaceOfTheUserFolderIsReported)
{
    // Puts a plain file where the folder was, so no preset can be created below it.
    ASSERT_TRUE (manager.getUserFolder().deleteRecursively() && manager.getUserFolder().create());

    saveToUser ("Pad");
    EXPECT_TRUE (showsText ("SAVE FAILED"));
}

TEST_F (SavePage, ANameTooLongForAFileIsRefusedWithAReasonThatFitsItsBox)
{
    // 31 times 9 characters make 279; cutting them to 271 ends the name on the "L" of the last
    // repetition and not on a space, which trimming could remove.
    const auto name = juce::String::repeatedString ("Long pad ", 31).substring (0, 271);
    const auto userFiles = manager.getUserFolder().getNumberOfChildFiles (juce::File::findFiles);
    saveToUser (name);

    ASSERT_TRUE (showsText ("NAME TOO LONG"));
    fixture.takeSnapshot ("save-name-too-long");
    auto& message = findShown<juce::Label> (findShown<PageAlert> (page()));
    const auto shown = message.getText();
    EXPECT_TRUE (shown.startsWith ("The name \"Long pad Long ")) << shown;
    // The bytes are an ellipsis in UTF-8: the message shortens the name, as the whole of it would
    // not fit the box.
    EXPECT_TRUE (shown.contains (juce::String::fromUTF8 ("\xe2\x80\xa6"))) << shown;
    EXPECT_TRUE (shown.contains ("User.\n")) << shown;
    EXPECT_TRUE (shown.endsWith (" of its 271 characters fit.")) << shown;
    EXPECT_TRUE (showsWholly (message));
    // The text must also end above the button, which showsWholly() cannot tell as it looks at the
    // label alone.
    EXPECT_LT (message.getBottom(), findShown<juce::Button> (page(), "OK").getY());
    EXPECT_EQ (manager.getUserFolder().getNumberOfChildFiles (juce::File::findFiles), userFiles);

    press ("OK");
    EXPECT_EQ (field ("Preset name").getText(), name);
}

#if JUCE_LINUX
// Linux counts the bytes of a name in UTF-8, with its extension.
TEST_F (SavePage, TheLongestNameThatLinuxTakesIsSavedAndOneByteMoreIsRefused)
{
    const auto twoBytes = juce::String::fromUTF8 ("\xc3\xa9");

    // A name may have 255 bytes, of which ".vtn" takes 4. So 251 letters fit and 252 do not; 125
    // two-byte letters and a "c" make 251 again, while 126 of them make 252 bytes in only 126
    // characters.
    for (const auto& [name, saved] :
         { std::pair (juce::String::repeatedString ("a", 251), true),
           std::pair (juce::String::repeatedString ("b", 252), false),
           std::pair (juce::String::repeatedString (twoBytes, 125) + "c", true),
           std::pair (juce::String::repeatedString (twoBytes, 126), false) })
    {
        SCOPED_TRACE (name.substring (0, 1));
        saveToUser (name);
        EXPECT_EQ (savePage() == nullptr, saved);
        EXPECT_EQ (manager.getUserFolder().getChildFile (name + ".vtn").existsAsFile(), saved);
        EXPECT_EQ (! saved && showsText ("NAME TOO LONG"), ! saved);

        // A saved preset has closed the page, so it is opened again; a refusal has left it open
        // under an alert. Either way the next name finds the page ready.
        if (saved)
            press ("Save");
        else
            press ("OK");
    }
}

TEST_F (SavePage, AFailureKeepsThePageWithEverythingTypedAndMovesNothing)
{
    // A successful save of "Pad" would move this file away, so its presence at the end shows that
    // a failed one moves nothing.
    const auto older = writePresetFile (root.getChildFile ("User/Pad.qnel"));
    enter (field ("Preset name"), "Pad");

    for (const auto* button : { "SAVE TO USER", "SET AS DEFAULT" })
    {
        {
            // The limit lasts only for this block, so that the snapshot below can be written in
            // full.
            const FileSizeLimit fullDisk (100);
            press (button);
        }

        ASSERT_TRUE (showsText ("SAVE FAILED")) << button;
        fixture.takeSnapshot (juce::String ("save-failed-") + button);
        press ("OK");
    }

    EXPECT_EQ (field ("Preset name").getText(), "Pad");
    EXPECT_TRUE (older.exists());

    const auto& setAsDefault = findShown<juce::Button> (page(), "SET AS DEFAULT");
    // Without the limit the same button succeeds, and it stays disabled until the page is opened
    // for another preset.
    press ("SET AS DEFAULT");
    EXPECT_TRUE (root.getChildFile (".default/default.vtn").exists());
    EXPECT_FALSE (setAsDefault.isEnabled());

    reopenWith ("Kick");
    EXPECT_TRUE (setAsDefault.isEnabled());
}

// Where the desktop has no dialog program, the framework shows a chooser of its own.
TEST_F (SavePage, TheFileChooserOpensSavesAndSurvivesTheEditor)
{
    const auto awaitChooser = []
    {
        EXPECT_TRUE (
            pumpUntil ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; }));
        // The safe pointer lets the test see later whether the chooser has been deleted.
        return juce::Component::SafePointer (juce::Component::getCurrentlyModalComponent());
    };

    if (juce::FileChooser::isPlatformDialogAvailable())
        GTEST_SKIP() << "the desktop's own dialog cannot be worked from here";

    enter (field ("Preset name"), "Chosen");
    press ("SAVE AS ...");
    auto chooser = awaitChooser();
    EXPECT_EQ (chooser->getName(), "Select file location...");
    keepScreenshot (chooser->createComponentSnapshot (chooser->getLocalBounds()), "file-chooser");
    clickButton (*chooser, "Save");
    // The chooser answers through the message loop, so the page closes some time after the click.
    ASSERT_TRUE (pumpUntil ([&] { return savePage() == nullptr; }));
    EXPECT_TRUE (root.getChildFile ("Chosen.vtn").exists());

    press ("Library");
    press ("IMPORT");
    chooser = awaitChooser();
    EXPECT_EQ (chooser->getName(), "Select preset to import...");
    // The import chooser is still open here and must go with the editor instead of calling back
    // into a page that no longer exists.
    fixture.close();
    pumpPendingMessages();
    EXPECT_TRUE (chooser == nullptr);
}
#endif

TEST_F (SavePage, TextFollowsTheScaleWhicheverThreadChangesIt)
{
    enter (field ("Preset name"), "Typed");
    // The text is typed beforehand, so it is existing text that must change its size. The join
    // makes sure that the other thread is done before the message loop runs; the editor then has
    // to catch up from its own thread.
    std::thread ([this] { fixture.setParameter ("uiscale", 2.0f); }).join();

    EXPECT_TRUE (pumpUntil (
        [&] { return std::abs (field ("Preset name").getFont().getHeight() - 30.0f) < 0.1f; }));
}
