/*
 * Works the preset bar of a real editor through its buttons and checks the result in the bar's
 * texts, the preset manager or the parameters. The menu tests mostly skip the screen: they build a
 * PresetMenu, turn it into one line of text or look up an item id in it, and hand that id back to
 * the menu. Changes that arrive later are awaited by pumping messages, so a check placed before
 * the pump could see the old state. The last test needs no preset library and compares two
 * editors, one of which talks to a local update server.
 */
#include "tests/browser/BrowserFixture.h"

#include "browser/bar/PresetMenu.h"
#include "browser/bar/VerdantinePresetBar.h"
#include "browser/library/PresetLibraryPage.h"
#include "editor/style/VerdantineLookAndFeel.h"
#include "tests/helpers/LoopbackServer.h"

namespace
{
class PresetBar : public BrowserFixture
{
protected:
    [[nodiscard]] VerdantinePresetList& nameField() const
    {
        return findShown<VerdantinePresetList> (editor());
    }

    void openMenu() const
    {
        pressAndRelease (nameField(), { 100, 10 }, { 100, 10 });
        ASSERT_NE (juce::Component::getCurrentlyModalComponent(), nullptr);
    }
};

/** "All(Bass Kick) - Drums(Kick)", with a dash for a separator. */
juce::String describe (const juce::PopupMenu& menu)
{
    juce::StringArray items;

    // Submenus are described by recursion, so an empty one still shows as "All()". An item with
    // neither a submenu nor a positive id counts as a separator.
    for (juce::PopupMenu::MenuItemIterator next (menu); next.next();)
    {
        const auto& item = next.getItem();
        items.add (item.subMenu != nullptr ? item.text + "(" + describe (*item.subMenu) + ")"
                   : item.itemID > 0       ? item.text
                                           : "-");
    }

    return items.joinIntoString (" ");
}

// Follows one text of the path per menu level and returns the id at its end. The first match on a
// level decides, without going back to try a later item of the same name. The result is 0 if a
// name is missing, which is also the id that stands for no choice.
int findItemId (const juce::PopupMenu& menu, const juce::StringArray& path, int depth = 0)
{
    for (juce::PopupMenu::MenuItemIterator next (menu); next.next();)
        if (const auto& item = next.getItem(); item.text == path[depth])
            return item.subMenu != nullptr ? findItemId (*item.subMenu, path, depth + 1)
                                           : item.itemID;

    return 0;
}
} // namespace

TEST_F (PresetBar, TheArrowsWalkAllPresetsAndWrapAround)
{
    EXPECT_EQ (nameField().getText(), "no preset selected");

    // The presets are in the order Bass, Kick, Loose, Room, Snare. With none loaded, "Next" starts
    // at the first; "Previous" from Bass wraps to Snare, and "Next" wraps back to Bass.
    for (const auto& [arrow, name] : { std::pair { "Next", "Bass" },
                                       { "Previous", "Snare" },
                                       { "Next", "Bass" },
                                       { "Next", "Kick" } })
    {
        press (arrow);
        EXPECT_EQ (nameField().getText(), name);
    }
}

TEST_F (PresetBar, TheNameHasAHeartUntilTheSoundIsChanged)
{
    EXPECT_FALSE (showsButton ("Favorite"));

    load ("Kick");
    press ("Favorite");
    EXPECT_TRUE (manager.isFavourite (manager.getCurrentPreset()));
    EXPECT_TRUE (findShown<HeartButton> (editor()).isHighlighted());

    changeSound();
    EXPECT_TRUE (nameField().getFont().isItalic());
    EXPECT_FALSE (showsButton ("Favorite"));

    load ("Snare");
    EXPECT_FALSE (nameField().getFont().isItalic());
    EXPECT_FALSE (showsButton ("Modified"));
    EXPECT_FALSE (findShown<HeartButton> (editor()).isHighlighted());

    // The default preset is loaded like any other here, yet it must not offer a heart.
    ASSERT_TRUE (manager.saveDefaultPreset (fixture.getProcessor().getProcessorState(), {}));
    manager.loadDefaultPreset();
    EXPECT_FALSE (showsButton ("Favorite"));
}

TEST_F (PresetBar, TheSlotButtonsCompareAndCopy)
{
    const auto& mix = fixture.getParameter ("mix");
    // The changed value belongs to slot A, while B still has 100, so each switch shows by the
    // value of the mix which slot is active.
    changeSound (37.0f);

    press ("SLOT");
    EXPECT_NEAR (mix.get(), 100.0f, 0.01f);
    EXPECT_TRUE (showsButton ("B > A"));

    press ("SLOT");
    EXPECT_NEAR (mix.get(), 37.0f, 0.01f);

    // Copying leaves A active, so the mix alone would not show it. Only the switch to B proves
    // that 37 arrived there.
    press ("A > B");
    EXPECT_TRUE (showsButton ("A = B"));
    press ("SLOT");
    EXPECT_NEAR (mix.get(), 37.0f, 0.01f);
    EXPECT_TRUE (showsButton ("B = A"));
}

TEST_F (PresetBar, UndoAndRedoAreEnabledWhileThereIsSomethingToDo)
{
    const auto& undo = findShown<juce::Button> (editor(), "Undo");
    const auto& redo = findShown<juce::Button> (editor(), "Redo");
    const auto& mix = fixture.getParameter ("mix");

    // What the fixture has set reaches the history with the first change, or before it.
    for (const auto* parameter : { "delta", "mix" })
    {
        // The history is cleared in both passes, so after the second one it holds just the change
        // of the mix. That is why a single "Undo" below returns to 100 and leaves nothing more to
        // undo.
        fixture.getProcessor().getUndoManager().clearUndoHistory();
        pumpPendingMessages();
        EXPECT_FALSE (redo.isEnabled());

        fixture.setParameter (parameter, 37.0f);
        ASSERT_TRUE (pumpUntil ([&] { return undo.isEnabled(); }));
    }

    press ("Undo");
    EXPECT_NEAR (mix.get(), 100.0f, 0.01f);
    EXPECT_FALSE (undo.isEnabled());

    press ("Redo");
    EXPECT_NEAR (mix.get(), 37.0f, 0.01f);
    EXPECT_FALSE (redo.isEnabled());
}

TEST_F (PresetBar, TheLibraryButtonOpensAndClosesItsPage)
{
    const auto* mainPage = &page();

    press ("Library");
    EXPECT_NE (dynamic_cast<PresetLibraryPage*> (&page()), nullptr);
    EXPECT_FALSE (showsButton ("Save") || showsButton ("Settings"));

    press ("Library");
    // Comparing addresses shows that the same page object comes back, not a new one that looks
    // alike.
    EXPECT_EQ (&page(), mainPage);
    EXPECT_TRUE (showsButton ("Save") && showsButton ("Settings"));
}

TEST_F (PresetBar, TheMenuGroupsTheLibraryWithFavouritesFirst)
{
    load ("Snare");
    press ("Favorite");
    manager.setAuthorFilter ("Ada");

    // The favourite Snare comes before Bass and Kick in each list that has it. The author filter
    // narrows "Filtered" to Ada's Kick and Room but leaves the other lists whole.
    EXPECT_EQ (
        describe (PresetMenu (manager, 1.0f).build()),
        "All(Snare Bass Kick Loose Room) Favorite(Snare) Filtered(Kick Room) User(Bass) - "
        "Ambience(Room) Drums(Snare Kick) no category(Bass Loose) - "
        "Factory(Drums(Snare Kick)) Live(Ambience(Room)) User(no category(Bass)) "
        "no bank(no category(Loose)) - "
        "Ada(Ambience(Room) Drums(Kick)) Ben(Drums(Snare)) unknown(no category(Bass Loose))");

    // With an empty library the four fixed lists stay, and the groups by category, bank and author
    // vanish.
    replaceLibrary ([] (const juce::File&) {});
    EXPECT_EQ (describe (PresetMenu (manager, 1.0f).build()),
               "All() Favorite() Filtered() User() -");
}

TEST_F (PresetBar, AChoiceSetsTheListForTheArrowsEvenIfTheListsWereRebuiltMeanwhile)
{
    PresetMenu menu (manager, 1.0f);
    const auto snare = findItemId (menu.build(), { "Factory", "Drums", "Snare" });
    // The search rebuilds the manager's lists after the ids were given out, so an id must still
    // lead to the preset it was built for.
    manager.setSearchPhrase ("room");

    menu.choose (0);
    EXPECT_EQ (getCurrentName(), "");

    menu.choose (snare);
    EXPECT_EQ (getCurrentName(), "Snare");
    // Kick is the answer only if the arrows walk Factory's Drums, where Snare is last and wraps to
    // Kick. In the whole library Snare would wrap to Bass.
    press ("Next");
    EXPECT_EQ (getCurrentName(), "Kick");
}

TEST_F (PresetBar, TheEditorMayCloseWhileTheMenuIsOpen)
{
    openMenu();
    juce::PopupMenu::dismissAllActiveMenus();
    pumpPendingMessages();

    openMenu();
    // The safe pointer turns null when the menu is deleted, so it can be checked after the editor
    // is gone.
    const juce::Component::SafePointer menu (juce::Component::getCurrentlyModalComponent());
    fixture.close();
    EXPECT_TRUE (pumpUntil ([&] { return menu == nullptr; }));
    EXPECT_EQ (getCurrentName(), "");
}

TEST (UpdateIndicator, TheSettingsButtonIsFilledWhenAnUpdateIsAvailable)
{
    const LoopbackServer server ({ LoopbackServer::httpReply (
        R"({"messageVersion": "1.0", "shouldShowAlert": true, "tooltip": "There is an update available: v9.0.0", "followupURL": ""})") });
    // The server is declared before the editors and therefore outlives them, which matters as one
    // of them may still be asking it.
    EditorFixture offline, outdated ({ .prepare = [&] (Environment&environment)
                                       { environment.updateServer = server.getAddress(); } });

    const auto isFilled = [] (juce::Component& editor)
    {
        auto& button = findShown<juce::Button> (editor, "Settings");
        // A pixel near the corner lies clear of the icon in the middle, so its colour tells the
        // filling.
        return button.createComponentSnapshot (button.getLocalBounds()).getPixelAt (2, 2)
               == editor.findColour (VerdantineLookAndFeel::secondaryAccentColourId);
    };

    EXPECT_FALSE (isFilled (offline.open()));
    // The capture opens the editor once; each further poll looks at that same editor until the
    // reply has come in.
    EXPECT_TRUE (pumpUntil ([&, &editor = outdated.open()] { return isFilled (editor); }));
}
