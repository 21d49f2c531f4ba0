// A tip goes as soon as its control is no longer under the pointer, however that comes about: the
// pointer leaving, another program's window over the editor, the host hiding or closing it. The
// framework's tooltip window is a window of its own, above all others, so one left behind would
// cover other programs' windows until the host ends.

#include "tests/plugin/EditorDriver.h"
#include "tests/plugin/XWindows.h"
#include "tools/host/BuiltFiles.h"

#include <gtest/gtest.h>

#if JUCE_LINUX

namespace
{
// Places in the editor at scale 1.
constexpr juce::Point<int> attackFader { 188, 260 };

/** The framework gives its tooltip window this title. */
constexpr auto tooltipTitle = "tooltip";

/** Whether a tooltip window is on the screen, as the server says. */
bool isTipShown()
{
    return xWindows::findShown (tooltipTitle) != 0;
}

/** How much of two pictures of one size looks alike, from 0 to 1. */
double getShareAlike (const juce::Image& one, const juce::Image& other)
{
    int alike = 0;

    for (int y = 0; y < one.getHeight(); ++y)
        for (int x = 0; x < one.getWidth(); ++x)
            alike += isAlike (one.getPixelAt (x, y), other.getPixelAt (x, y)) ? 1 : 0;

    return alike / static_cast<double> (one.getWidth() * one.getHeight());
}

/** Rests the pointer on the fader, as a user's does, until its tip shows; returns the tip's
    window. */
unsigned long showTip (EditorDriver& editor)
{
    editor.moveTo (attackFader.translated (-3, 0));
    editor.moveTo (attackFader);

    unsigned long window = 0;

    if (! pumpUntil ([&] { return (window = xWindows::findShown (tooltipTitle)) != 0; }))
        throw std::runtime_error ("The fader's tip never showed");

    return window;
}

// With OpenGL, the pointer is over the view's own window, inside the editor's.
const Hosting hostings[] {
    { "Vst3InTheFrameworksWindow", builtFiles::getVst3, EditorDriver::Embedding::frameworkWindow,
      false },
    { "Vst2InAPlainWindow", builtFiles::getVst2, EditorDriver::Embedding::plainWindow, false },
    { "Vst2InAPlainWindowWithOpenGL", builtFiles::getVst2, EditorDriver::Embedding::plainWindow,
      true },
};

struct Departure
{
    const char* name;

    /** Takes the fader from under the pointer, which rests on it. */
    void (*leave) (std::optional<EditorDriver>&);

    /** Undoes that, but for the pointer's place, while the editor is still open; null once the
        editor is gone. */
    void (*undo) (EditorDriver&);

    /** The framework's window, as a host, asks the server after the windows around its own as
        they change, and a window manager destroys its frame as it hides: now and then the host
        then ends at an X error of its own. So only a plain window is hidden. */
    bool hidesTheHostsWindow = false;
};

const Departure departures[] {
    { "ThePointerLeaves",
      [] (std::optional<EditorDriver>& editor) {
          editor->moveTo ({ editor->getBounds().getRight() + 120, attackFader.y });
      },
      [] (EditorDriver&) {} },

    // A dialog of the host's, or another plug-in's editor, shows where the pointer rests: the
    // server tells the editor's window that the pointer has left it, at a place over the editor.
    { "AnotherWindowCoversIt",
      [] (std::optional<EditorDriver>& editor)
      { editor->cover (juce::Rectangle (240, 160).withCentre (attackFader)); },
      [] (EditorDriver& editor) { editor.cover ({}); } },

    // The framework never learns that the window around the editor's has gone from the screen.
    { "TheHostHidesIt",
      [] (std::optional<EditorDriver>& editor) { editor->setHostWindowShown (false); },
      [] (EditorDriver& editor) { editor.setHostWindowShown (true); }, true },

    { "TheHostClosesIt", [] (std::optional<EditorDriver>& editor) { editor.reset(); }, nullptr },
};

struct Case
{
    Hosting hosting;
    Departure departure;
};

void PrintTo (const Case& tried, std::ostream* stream)
{
    *stream << tried.hosting.name << ", " << tried.departure.name;
}

std::vector<Case> makeCases()
{
    std::vector<Case> cases;

    for (const auto& hosting : hostings)
        for (const auto& departure : departures)
            if (! departure.hidesTheHostsWindow
                || hosting.embedding == EditorDriver::Embedding::plainWindow)
                cases.push_back ({ hosting, departure });

    return cases;
}

class TooltipEndToEnd : public testing::TestWithParam<Case>
{
protected:
    static void SetUpTestSuite() { EditorDriver::setTutorialSeen (true); }
};
} // namespace

TEST_P (TooltipEndToEnd, ATipGoesWhenItsControlIsNoLongerUnderThePointer)
{
    const auto& [hosting, departure] = GetParam();
    const auto name = juce::String (hosting.name) + "-" + departure.name;

    HostedPlugin plugin (hosting.getFile());
    plugin.setParameter ("useOGL", hosting.openGL ? "on" : "off");
    std::optional<EditorDriver> editor;
    editor.emplace (plugin, hosting.embedding);

    // From the screen's corner, with room beside the editor, where a tip left behind would show.
    const auto bounds = editor->getScreenBounds();
    const juce::Rectangle area (bounds.getRight() + 240, bounds.getBottom() + 100);

    const auto tip = xWindows::getScreenBounds (showTip (*editor));
    const auto tipShown = captureScreen (tip);
    keepScreenshot (captureScreen (area), "tooltip-shown-" + name);

    departure.leave (editor);
    const auto gone = pumpUntil ([] { return ! isTipShown(); });
    keepScreenshot (captureScreen (area), "tooltip-after-" + name);
    ASSERT_TRUE (gone) << "The tip stayed on the screen";

    // Until what was under it is drawn again, the server may go on showing the tip's picture.
    EditorDriver::waitUntilSeenOnScreen ([&] { return tip; }, "the tip's place drawn anew",
                                         [&] (const juce::Image& place)
                                         { return getShareAlike (tipShown, place) < 0.5; });
    keepScreenshot (captureScreen (area), "tooltip-gone-" + name);

    // Tips still show once the fader is back under the pointer.
    if (departure.undo != nullptr)
    {
        departure.undo (*editor);
        EXPECT_NO_THROW (showTip (*editor));
    }
}

INSTANTIATE_TEST_SUITE_P (Hosts,
                          TooltipEndToEnd,
                          testing::ValuesIn (makeCases()),
                          [] (const testing::TestParamInfo<Case>& tried) {
                              return std::string (tried.param.hosting.name) + "_"
                                     + tried.param.departure.name;
                          });

#endif
