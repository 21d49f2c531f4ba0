#include "tests/plugin/EditorDriver.h"

#include "support/Environment.h"
#include "support/Json.h"
#include "support/StateKeys.h"
#include "tests/plugin/HostLog.h"
#include "tools/host/BuiltFiles.h"

#include <gtest/gtest.h>

#include <map>

#if JUCE_LINUX

namespace
{
using Point = juce::Point<int>;

// Places in the editor at scale 1: on the main page,
constexpr Point attackFader { 188, 260 }, mixKnob { 459, 70 }, saveButton { 632, 16 },
    libraryButton { 312, 16 }, pageTop { 1, 60 }, pageMargin { 1, 300 };

// on the save page, the last three once its details are scrolled to the end,
constexpr Point presetName { 450, 98 }, saveToUser { 702, 98 }, addCategory { 481, 381 },
    authorField { 450, 477 }, details { 100, 450 }, addTag { 450, 434 },
    descriptionField { 450, 555 };

// and on the library page.
constexpr Point searchField { 450, 86 }, clearSearch { 688, 86 };

const juce::Colour background (26, 26, 26), accent (0, 160, 176), silver (193, 193, 193);
const auto panel = background.interpolatedWith (accent, 0.1f);

/** How a host shows the editor: the framework's window for a VST3, or a bare one for a VST2. */
struct Embedding
{
    const char* name;
    juce::File (*getFile)();
    EditorDriver::Embedding embedding;
};

const Embedding embeddings[] {
    { "Vst3InTheFrameworksWindow", builtFiles::getVst3, EditorDriver::Embedding::frameworkWindow },
    { "Vst2InAPlainWindow", builtFiles::getVst2, EditorDriver::Embedding::plainWindow },
};

/** Before any plug-in is loaded, since a library keeps what it has read. */
juce::File makeEmptyPresetRoot()
{
    const auto root = Environment::ofThisMachine().getPresetRoot();
    root.deleteRecursively();
    return root;
}

class TypingEndToEnd : public testing::TestWithParam<Embedding>
{
protected:
    TypingEndToEnd() { editor.waitForColour (pageTop, background); }

    static void SetUpTestSuite() { EditorDriver::setTutorialSeen (true); }

    /** Clicks a field, selects what it holds and types over it. */
    void typeInto (Point field, const juce::String& text)
    {
        editor.click (field);
        editor.press ("ctrl+a");
        editor.type (text);
    }

    /** A chip's entry field opens to the right of its plus. */
    void enterChip (Point plus, const juce::String& text, const juce::String& key)
    {
        const auto entryField = plus.withX (590);
        editor.click (plus);
        editor.waitForColour (entryField, panel);
        editor.type (text);
        editor.press (key);
        editor.waitForColour (entryField, background);
    }

    const juce::File presetRoot = makeEmptyPresetRoot();
    HostedPlugin plugin { GetParam().getFile() };
    EditorDriver editor { plugin, GetParam().embedding };
};

// The release fader's box, which moves with its value.
constexpr Point releaseFader { 710, 260 }, releaseFaderAt3dBDown { 710, 273 };

/** The editor's picture once the area has stopped changing. */
juce::Image awaitStill (const EditorDriver& editor, juce::Rectangle<int> area)
{
    auto last = editor.capture();
    editor.waitUntilSeen ("a still " + area.toString(), [&] (const juce::Image& now)
                          { return looksAlike (std::exchange (last, now), now, area); });
    return last;
}

/** Whether a value box's text editor, which is silver, covers the whole area: below its text,
    which is dark on it, and light on a closed box. */
bool showsTheTextEditor (const juce::Image& image, juce::Rectangle<int> area)
{
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (! isAlike (image.getPixelAt (x, y), silver))
                return false;

    return true;
}

/** A value box is typed into, then left with a key; Escape leaves the value as it was. */
struct ValueBoxCase
{
    Point control;
    const char* parameter;
    const char* typed;
    const char* key;
    std::optional<double> expected;
};

// A fader's box follows its value, so a fader is set last. The first rows, on a new instance,
// confirm values as they were.
const ValueBoxCase valueBoxCases[] {
    { attackFader, "attacklevel", "", "Return", std::nullopt },
    { attackFader, "attacklevel", "0", "Return", std::nullopt },
    { releaseFader, "roomlevel", "", "Return", std::nullopt },
    { releaseFader, "roomlevel", "0", "Tab", std::nullopt },
    { releaseFader, "roomlevel", "-3", "Tab", -3.0 },
    { releaseFaderAt3dBDown, "roomlevel", "-3.0", "Return", std::nullopt },
    { attackFader, "attacklevel", "3", "Escape", std::nullopt },
    { mixKnob, "mix", "37", "Return", 37.0 },
    { mixKnob, "mix", "50", "Tab", 50.0 },
    { attackFader, "attacklevel", "-6", "Return", -6.0 },
};
} // namespace

// The host hears of an edit only when it changes the value, and the preset bar, with its modified
// mark and its slots, stays as it was till then. However the edit ends, the box then shows the
// value as it shows it after any other edit to the same value.
TEST_P (TypingEndToEnd, ValueBoxesTakeTextReturnEscapeAndTab)
{
    const juce::Rectangle<int> bar { 0, 0, 900, 32 };
    const auto unchangedBar = editor.capture();
    auto changed = false;
    std::map<juce::String, juce::Image> shownValues;

    for (const auto& box : valueBoxCases)
    {
        SCOPED_TRACE (juce::String (box.parameter) + ", " + box.typed + ", " + box.key);
        const auto before = plugin.getPlainValue (box.parameter);
        const auto expected = box.expected.value_or (before);
        const auto changes = std::abs (expected - before) >= 0.01;
        const auto valueBox = juce::Rectangle (120, 16).withCentre (box.control);
        const auto belowText = juce::Rectangle (4, 1).withCentre (box.control.translated (-16, 5));

        // A fader's box moves along its track to the new value, which a later row's box is
        // compared at: the whole column must have settled.
        const auto column = valueBox.withSizeKeepingCentre (valueBox.getWidth(), 240);
        const HostLog heard (plugin.getParameter (box.parameter));

        // A click elsewhere first gives the editor the focus that the window manager then moves.
        editor.click (pageMargin);
        editor.doubleClick (box.control);
        editor.waitUntilSeen ("the box's text editor", [&] (const juce::Image& now)
                              { return showsTheTextEditor (now, belowText); });

        if (juce::String (box.typed).isNotEmpty())
            editor.type (box.typed);

        // What the rows before did to the bar has long been drawn by now.
        if (! changed)
        {
            EXPECT_TRUE (looksAlike (unchangedBar, editor.capture(), bar));
        }

        // The value changes a while before the plug-in draws again, as a host's idle calls let it:
        // the key has been taken once the text editor has gone from the screen.
        editor.press (box.key);
        editor.waitUntilSeen ("the box closed by " + juce::String (box.key),
                              [&] (const juce::Image& now)
                              { return ! showsTheTextEditor (now, belowText); });
        EXPECT_TRUE (pumpUntil (
            [&] { return std::abs (plugin.getPlainValue (box.parameter) - expected) < 0.01; }))
            << plugin.getPlainValue (box.parameter);

        // Away from the box, which lights its outline under the pointer.
        editor.moveTo (pageMargin);
        const auto key = juce::String (box.parameter) + juce::String (expected, 2);
        const auto [shown, isFirst] = shownValues.try_emplace (key, awaitStill (editor, column));

        if (! isFirst)
            editor.waitUntilSeen ("the box as the earlier edit left " + key,
                                  [&] (const juce::Image& now)
                                  { return looksAlike (shown->second, now, valueBox); });

        // By now the box has closed. The clicks of a double-click make gestures, as on any control.
        EXPECT_EQ (heard.get().find ('v') != std::string::npos, changes) << heard.get();

        if (changes && ! std::exchange (changed, true))
            editor.waitUntilSeen ("the modified mark", [&] (const juce::Image& now)
                                  { return ! looksAlike (unchangedBar, now, bar); });
    }

    editor.capture ("typing-value-boxes-" + juce::String (GetParam().name));
}

TEST_P (TypingEndToEnd, EveryFieldOfTheSavePageAndTheSearchTakesText)
{
    editor.click (saveButton);
    editor.waitForColour (pageTop, panel);
    typeInto (presetName, "Typed");
    enterChip (addCategory, "keys", "Return");

    // Tab goes on from the author to the web address.
    typeInto (authorField, "Ann");
    editor.press ("Tab");
    editor.press ("ctrl+a");
    editor.type ("https://example.com/ann");

    editor.waitForChange ({ 350, 337, 200, 20 }, [&] { editor.scrollToEnd (details); });
    enterChip (addTag, "soft", "Escape");
    enterChip (addTag, "loud", "Return");
    typeInto (descriptionField, "Warm and round");
    editor.capture ("typing-" + juce::String (GetParam().name));
    editor.click (saveToUser);
    editor.waitForColour (pageTop, background);

    const auto file = presetRoot.getChildFile ("User/Typed.vtn");
    ASSERT_TRUE (pumpUntil ([&] { return file.existsAsFile(); }));
    const auto creator = parseJson (file.loadFileAsString())[keys::creator];
    EXPECT_EQ (creator[keys::category].toString(), "Keys");
    EXPECT_EQ (creator[keys::author].toString(), "Ann");
    EXPECT_EQ (creator[keys::authorUrl].toString(), "https://example.com/ann");
    EXPECT_EQ (juce::JSON::toString (creator[keys::tags], true), "[\"Loud\"]");
    EXPECT_EQ (creator[keys::description].toString(), "Warm and round");

    // The search shows its cross only once something has been typed.
    editor.click (libraryButton);
    editor.waitForColour (pageTop, panel);
    editor.waitForChange (juce::Rectangle (8, 8).withCentre (clearSearch),
                          [&]
                          {
                              editor.click (searchField);
                              editor.type ("Typ");
                          });
}

namespace
{
/** The focus leaves the editor while a field has the keyboard: the keys typed just before stay in
    that field, and one click into another field brings the keyboard back there. */
struct LeavingCase
{
    const char* name;
    EditorDriver::Elsewhere focusGoesTo;
};

const LeavingCase leavingCases[] {
    { "HostWindow", EditorDriver::Elsewhere::hostWindow },
    { "AnotherWindow", EditorDriver::Elsewhere::anotherWindow },
    { "NewWindow", EditorDriver::Elsewhere::newWindow },
};

// Where the name and the author show beyond the three letters and the caret of "Ann": the one
// is written from the left and the other from the middle.
const juce::Rectangle<int> nameText { 340, 92, 60, 12 }, authorText { 395, 471, 30, 12 };
} // namespace

TEST_P (TypingEndToEnd, AfterTheFocusLeftTheKeysGoToTheFieldClickedNext)
{
    for (const auto& leaving : leavingCases)
    {
        SCOPED_TRACE (leaving.name);
        editor.click (saveButton);
        editor.waitForColour (pageTop, panel);
        typeInto (authorField, "Ann");
        editor.sendFocusElsewhere (leaving.focusGoesTo);

        const auto changed = editor.waitForChangeInOneOf ({ nameText, authorText }, [&]
                                                          { typeInto (presetName, leaving.name); });
        editor.capture ("leaving-" + juce::String (GetParam().name) + "-" + leaving.name);
        ASSERT_EQ (changed, 0) << "The keys went to the author's field";

        editor.click (saveToUser);
        editor.waitForColour (pageTop, background);
        const auto file = presetRoot.getChildFile ("User/" + juce::String (leaving.name) + ".vtn");
        ASSERT_TRUE (pumpUntil ([&] { return file.existsAsFile(); }));
        EXPECT_EQ (parseJson (file.loadFileAsString())[keys::creator][keys::author].toString(),
                   "Ann");
    }
}

INSTANTIATE_TEST_SUITE_P (Hosts,
                          TypingEndToEnd,
                          testing::ValuesIn (embeddings),
                          [] (const testing::TestParamInfo<Embedding>& hosting)
                          { return hosting.param.name; });

#endif
