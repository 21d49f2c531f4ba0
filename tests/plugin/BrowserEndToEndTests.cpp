#include "tests/plugin/EditorDriver.h"

#include "support/Environment.h"
#include "support/Json.h"
#include "support/StateKeys.h"
#include "tests/helpers/PresetLibraryGenerator.h"
#include "tests/helpers/Printers.h"
#include "tools/host/BuiltFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

#if JUCE_LINUX

namespace
{
using Point = juce::Point<int>;

// Places in the editor at scale 1: on the bar and the main page,
constexpr Point undoButton { 18, 16 }, redoButton { 48, 16 }, slotButton { 94, 16 },
    libraryButton { 312, 16 }, nameOutline { 330, 16 }, nameField { 450, 16 },
    previousArrow { 584, 16 }, nextArrow { 606, 16 }, saveButton { 632, 16 },
    attackFader { 188, 260 }, pageTop { 1, 60 };

// on the save page, the last of them with its details scrolled to the end,
constexpr Point presetName { 450, 98 }, saveToUser { 702, 98 }, confirmOverwrite { 538, 380 },
    details { 100, 450 }, addCategory { 479, 382 }, addTag { 450, 434 };

// and on the library page.
constexpr Point searchField { 450, 86 }, clearSearch { 688, 86 }, firstChip { 450, 171 },
    nameColumn { 200, 358 };

constexpr Point rowName (int row)
{
    return { 200, 383 + 28 * row };
}
constexpr Point rowHeart (int row)
{
    return { 13, 384 + 28 * row };
}

const juce::Colour background (26, 26, 26), accent (0, 160, 176);
const auto panel = background.interpolatedWith (accent, 0.1f);

/** A plug-in instance with its editor open, and the user in front of it. */
struct Instance
{
    Instance() { editor.waitForColour (nameOutline, accent); }

    void expectCurrent (const juce::String& name) const
    {
        editor.waitUntilSeen (name + " loaded",
                              [&] (const juce::Image&)
                              {
                                  const auto chunk = JsonDocument::parse (plugin.getChunk());
                                  return chunk.getRoot()[keys::presetName].toString() == name;
                              });
    }

    [[nodiscard]] double getAttack() const { return plugin.getPlainValue ("attacklevel"); }

    void expectAttack (double level) const
    {
        EXPECT_TRUE (pumpUntil ([&] { return std::abs (getAttack() - level) < 0.01; })) << level;
    }

    void dragAttack (int pixelsDown)
    {
        const auto before = getAttack();
        editor.drag (attackFader, attackFader.translated (0, pixelsDown));
        EXPECT_TRUE (pumpUntil ([&] { return std::abs (getAttack() - before) > 0.1; }));
    }

    void openPage (Point button)
    {
        editor.click (button);
        editor.waitForColour (pageTop, panel);
    }

    void awaitMainPage() const { editor.waitForColour (pageTop, background); }

    void enterName (Point plusChip, const juce::String& name)
    {
        const auto entryField = plusChip.withX (590);

        editor.click (plusChip);
        editor.waitForColour (entryField, panel);
        editor.type (name);
        editor.press ("Return");
        editor.waitForColour (entryField, background);
    }

    void awaitRows (int count) const
    {
        editor.waitUntilSeen (
            juce::String (count) + " rows",
            [&] (const juce::Image& image)
            {
                const auto hasHeart = [&] (int row)
                {
                    const auto area = juce::Rectangle (16, 16).withCentre (rowHeart (row));

                    for (auto x = area.getX(); x < area.getRight(); ++x)
                        if (! isAlike (image.getPixelAt (x, area.getCentreY()), background))
                            return true;

                    return false;
                };

                return hasHeart (count - 1) && ! hasHeart (count);
            });
    }

    HostedPlugin plugin { builtFiles::getVst3() };
    EditorDriver editor { plugin };
};

double saveAndOverwrite (Instance& user, const juce::File& file)
{
    auto& editor = user.editor;
    const auto readFile = [&] { return parseJson (file.loadFileAsString()); };

    user.dragAttack (40);
    user.openPage (saveButton);
    editor.click (presetName);
    editor.type ("Mine");
    user.enterName (addCategory, "smash hits");
    editor.waitForChange ({ 350, 337, 200, 20 }, [&] { editor.scrollToEnd (details); });
    user.enterName (addTag, "loud");
    editor.capture ("browser-save");
    editor.click (saveToUser);
    user.awaitMainPage();
    user.expectCurrent ("Mine");
    EXPECT_EQ (readFile()[keys::creator][keys::category].toString(), "Smash Hits");
    EXPECT_EQ (readFile()[keys::creator][keys::tags][0].toString(), "Loud");

    user.dragAttack (70);
    user.openPage (saveButton);
    const auto level = user.getAttack();
    editor.waitForChange ({ 0, 40, 10, 10 }, [&] { editor.press ("Return"); });
    editor.capture ("browser-overwrite");
    editor.click (confirmOverwrite);
    user.awaitMainPage();
    EXPECT_NEAR (readFile()[keys::processorState]["attacklevel"], level, 0.01);
    return level;
}

void findMarkAndSort (Instance& user)
{
    auto& editor = user.editor;
    user.openPage (libraryButton);
    user.awaitRows (3);

    editor.click (searchField);
    editor.type ("loud");
    user.awaitRows (1);
    editor.click (clearSearch);
    user.awaitRows (3);

    editor.click (firstChip);
    user.awaitRows (1);
    editor.click (rowHeart (0));
    editor.waitForColour (rowHeart (0), accent);
    editor.capture ("browser-filtered");
    editor.click (firstChip);
    user.awaitRows (3);

    // From Mine, Alpha, Zeta to Mine, Zeta, Alpha.
    editor.waitForChange ({ 30, 399, 200, 24 }, [&] { editor.click (nameColumn); });
    editor.click (rowName (1));
    user.expectCurrent ("Zeta");
    editor.press ("Up");
    user.expectCurrent ("Alpha");

    editor.click (libraryButton);
    user.awaitMainPage();
}

void chooseStepAndCompare (Instance& user, double savedLevel)
{
    auto& editor = user.editor;

    // "All" is the menu's first row, and lists Mine, Alpha and Zeta.
    const auto all = nameField.translated (0, 22), zeta = all.translated (200, 40);
    editor.waitForChange (juce::Rectangle (200, 100).withPosition (340, 40),
                          [&] { editor.click (nameField); });
    editor.waitForChange (juce::Rectangle (200, 50).withPosition (600, 34),
                          [&] { editor.moveTo (all); });
    editor.moveTo (zeta.withY (all.y));

    // A menu ignores clicks during its first moments, but never a key.
    editor.waitForChange (juce::Rectangle (4, 4).withCentre (zeta), [&] { editor.moveTo (zeta); });
    editor.capture ("browser-menu");
    editor.press ("Return");
    user.expectCurrent ("Zeta");

    editor.click (previousArrow);
    user.expectCurrent ("Alpha");
    editor.click (previousArrow);
    user.expectCurrent ("Mine");
    editor.click (previousArrow);
    user.expectCurrent ("Zeta");
    editor.click (nextArrow);
    user.expectAttack (savedLevel);

    // B still holds the sound that the instance began with.
    editor.click (slotButton);
    user.expectAttack (0.0);
    editor.click (slotButton);
    user.expectAttack (savedLevel);
}

void changeAndUndo (Instance& user, double levelBefore)
{
    user.editor.waitForChange (juce::Rectangle (24, 20).withCentre (undoButton),
                               [&] { user.dragAttack (50); });
    user.editor.click (undoButton);
    user.expectAttack (levelBefore);
}
} // namespace

// A host may keep each value as the plug-in last told it, and send them all back once it has
// restored the plug-in's state: Ardour does so with a VST3.
class EchoingHostEndToEnd : public testing::Test
{
protected:
    static void SetUpTestSuite() { EditorDriver::setTutorialSeen (true); }

    EchoingHostEndToEnd()
    {
        plugin.prepare ({});
        block.setSize (4, plugin.getSetup().blockSize);
    }

    /** A block of silence, which brings what the host set to the plug-in. */
    void play()
    {
        block.clear();
        plugin.process (block);
    }

    /** Restores the state until the mix comes back with other last bits than it had, and gives
        the value that it had: the one that the host kept. */
    [[nodiscard]] std::optional<float> restoreWithRounding()
    {
        for (auto value = 0.9f; value < 0.91f; value = std::nextafter (value, 1.0f))
        {
            mix.setValueNotifyingHost (value);
            play();
            plugin.setChunk (plugin.getChunk());
            play();

            if (mix.getValue() != value)
                return value;
        }

        return std::nullopt;
    }

    const juce::Rectangle<int> bar { 0, 0, 900, 32 };

    Instance user;
    HostedPlugin& plugin = user.plugin;
    EditorDriver& editor = user.editor;
    juce::AudioProcessorParameter& mix = plugin.getParameter ("mix");
    juce::AudioBuffer<float> block;
};

TEST_F (EchoingHostEndToEnd, TheBarShowsTheRestoredSoundAsSaved)
{
    const auto kept = restoreWithRounding();
    ASSERT_TRUE (kept.has_value()) << "every value came back to the last bit";

    // A setting changes no sound. Once the editor has shown another colour scheme and then its
    // own again, it has caught up with everything before. Only the scheme paints these places, so
    // another change in the bar, or the first pieces of a repaint, cannot pass for its arrival.
    const std::array schemeProbes { Point { 220, 16 }, pageTop };
    const auto countAlike = [&] (const juce::Image& image, const juce::Image& reference)
    {
        return std::count_if (schemeProbes.begin(), schemeProbes.end(),
                              [&] (Point probe) {
                                  return isAlike (image.getPixelAt (probe.x, probe.y),
                                                  reference.getPixelAt (probe.x, probe.y));
                              });
    };

    auto& colourScheme = plugin.getParameter ("colorscheme");
    const auto ownScheme = colourScheme.getValue();
    const auto settle = [&]
    {
        const auto own = editor.capture();
        const auto show = [&] (float scheme, const juce::String& what, std::ptrdiff_t alikeWithOwn)
        {
            colourScheme.setValueNotifyingHost (scheme);
            play();
            editor.waitUntilSeen (what, [&] (const juce::Image& image)
                                  { return countAlike (image, own) == alikeWithOwn; });
        };

        show (ownScheme > 0.25f ? 0.0f : 0.5f, "another colour scheme", 0);
        show (ownScheme, "the editor's own colour scheme again", std::ssize (schemeProbes));
        return editor.capture();
    };

    const auto restored = settle();
    mix.setValueNotifyingHost (*kept);
    play();
    const auto echoed = settle();

    // The slots and the preset's name; undo may well take back what the host did.
    EXPECT_TRUE (looksAlike (restored, echoed,
                             bar.withLeft (slotButton.x - 24).withRight (nameField.x + 130)));
}

TEST_F (EchoingHostEndToEnd, UndoStaysUnlitAfterTheEcho)
{
    plugin.setChunk (plugin.getChunk());
    play();

    // Taking back a change leaves the history where the restore left it, with a redo in it that
    // goes out once the tree has written the host's echo: when undo would light.
    const auto undoArea = juce::Rectangle (24, 20).withCentre (undoButton);
    const auto redoArea = juce::Rectangle (24, 20).withCentre (redoButton);

    editor.waitForChange (undoArea,
                          [&]
                          {
                              mix.setValueNotifyingHost (0.5f);
                              play();
                          });
    editor.waitForChange (redoArea, [&] { editor.click (undoButton); });
    const auto undone = editor.capture();

    // The echo's last bits reach the sound only where they change the mix in its own unit.
    editor.waitForChange (redoArea,
                          [&]
                          {
                              const auto restored = plugin.getPlainValue ("mix");
                              auto echo = mix.getValue();

                              while (plugin.getPlainValue ("mix") == restored)
                              {
                                  echo = std::nextafter (echo, 0.0f);
                                  mix.setValueNotifyingHost (echo);
                                  play();
                              }
                          });

    EXPECT_TRUE (looksAlike (undone, editor.capture ("browser-undo-after-echo"), undoArea));
}

TEST (BrowserEndToEnd, ANewUserSavesAPresetAndFindsItAgain)
{
    const auto root = Environment::ofThisMachine().getPresetRoot();
    root.deleteRecursively();
    writePresetFile (root.getChildFile ("Factory/Alpha.vtn"), {}, 1);
    writePresetFile (root.getChildFile ("Factory/Zeta.vtn"), {}, 2);
    EditorDriver::setTutorialSeen (true);

    auto user = std::make_unique<Instance>();
    const auto level = saveAndOverwrite (*user, root.getChildFile ("User/Mine.vtn"));
    findMarkAndSort (*user);
    chooseStepAndCompare (*user, level);
    user.reset();

    user = std::make_unique<Instance>();
    changeAndUndo (*user, 0.0);

    // In the new instance the favourite leads the list.
    user->openPage (libraryButton);
    user->editor.waitForColour (rowHeart (0), accent);
    user->editor.click (rowName (0));
    user->expectCurrent ("Mine");
    user->expectAttack (level);

    // Undo goes back to the preset just loaded, and no further.
    user->editor.click (libraryButton);
    user->awaitMainPage();
    changeAndUndo (*user, level);
}

#endif
