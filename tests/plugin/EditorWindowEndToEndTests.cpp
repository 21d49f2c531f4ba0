// The editor's windows on any X display, with a window manager or without one, where the atoms
// that only a window manager creates do not exist. Many hosts leave X errors to Xlib's default
// handler, which ends the program at the first: the editor must raise none.

#include "tests/plugin/EditorDriver.h"
#include "tests/plugin/XErrorRecord.h"
#include "tests/plugin/XWindows.h"
#include "tools/host/BuiltFiles.h"

#include <gtest/gtest.h>

#if JUCE_LINUX

namespace
{
// Places in the editor at scale 1.
constexpr juce::Point<int> mixKnob { 459, 70 }, resizeCorner { 894, 606 };
const juce::Rectangle<int> sizeAtScaleOne (900, 612), sizeAtFiveQuarters (1125, 765);
const juce::Colour background (26, 26, 26);

const Hosting hostings[] {
    { "Vst3InTheFrameworksWindow", builtFiles::getVst3, EditorDriver::Embedding::frameworkWindow,
      false },
    { "Vst3InTheFrameworksWindowWithOpenGL", builtFiles::getVst3,
      EditorDriver::Embedding::frameworkWindow, true },
    { "Vst2InTheFrameworksWindowWithOpenGL", builtFiles::getVst2,
      EditorDriver::Embedding::frameworkWindow, true },
    { "Vst2InAPlainWindow", builtFiles::getVst2, EditorDriver::Embedding::plainWindow, false },
    { "Vst2InAPlainWindowWithOpenGL", builtFiles::getVst2, EditorDriver::Embedding::plainWindow,
      true },
};

class EditorWindowEndToEnd : public testing::TestWithParam<Hosting>
{
protected:
    static void SetUpTestSuite() { EditorDriver::setTutorialSeen (true); }
};
} // namespace

TEST_P (EditorWindowEndToEnd, OpensDrawsTakesTypingResizesAndClosesWithoutAnXError)
{
    const XErrorRecord errors;

    {
        HostedPlugin plugin (GetParam().getFile());
        plugin.setParameter ("useOGL", GetParam().openGL ? "on" : "off");
        EditorDriver editor (plugin, GetParam().embedding);
        editor.capture ("window-" + juce::String (GetParam().name));

        editor.waitForChange (juce::Rectangle (4, 4).withCentre (mixKnob.translated (-24, 0)),
                              [&] { editor.doubleClick (mixKnob); });
        editor.type ("37");
        editor.press ("Return");
        EXPECT_TRUE (
            pumpUntil ([&] { return std::abs (plugin.getPlainValue ("mix") - 37) < 0.01; }))
            << plugin.getPlainValue ("mix");

        editor.drag (resizeCorner, resizeCorner.translated (225, 153));
        EXPECT_TRUE (
            pumpUntil ([&] { return std::abs (plugin.getPlainValue ("uiscale") - 1.25) < 0.01; }));

        // Only the framework's window follows the editor; a bare one leaves the editor's own.
        if (GetParam().embedding == EditorDriver::Embedding::frameworkWindow)
        {
            EXPECT_TRUE (pumpUntil ([&] { return editor.getBounds() == sizeAtFiveQuarters; }))
                << editor.getBounds().toString();
            editor.waitForColour (sizeAtFiveQuarters.getCentre().withX (1123), background);
        }
        else
        {
            const auto& window = editor.getPlainWindow();
            EXPECT_TRUE (
                pumpUntil ([&] { return window.getEditorWindowBounds() == sizeAtFiveQuarters; }))
                << window.getEditorWindowBounds().toString();
            EXPECT_EQ (window.getReportedEditorBounds(), sizeAtFiveQuarters);
        }

        editor.capture ("window-resized-" + juce::String (GetParam().name));
    }

    EXPECT_EQ (errors.get().joinIntoString ("\n"), "");
}

INSTANTIATE_TEST_SUITE_P (Hosts,
                          EditorWindowEndToEnd,
                          testing::ValuesIn (hostings),
                          [] (const testing::TestParamInfo<Hosting>& hosting)
                          { return hosting.param.name; });

TEST (EditorWindowEndToEnd, TheStandInHostLeavesXErrorsToXlibAndShowsEachFormat)
{
    for (const auto& file : { builtFiles::getVst3(), builtFiles::getVst2() })
    {
        SCOPED_TRACE (file.getFileName());
        juce::ChildProcess host;
        ASSERT_TRUE (host.start (juce::StringArray { builtFiles::getHostProgram().getFullPathName(),
                                                     "--plugin", file.getFullPathName() }));

        // Its window has the plug-in's name and the editor's size; the editor is drawn once the
        // bar shows.
        unsigned long window = 0;
        juce::Rectangle<int> bounds;
        ASSERT_TRUE (pumpUntil (
            [&]
            {
                window = xWindows::findShown ("Pellucidor");
                bounds = window != 0 ? xWindows::getScreenBounds (window) : bounds;
                return ! host.isRunning() || bounds.withZeroOrigin() == sizeAtScaleOne;
            }))
            << bounds.toString();
        ASSERT_TRUE (host.isRunning()) << host.readAllProcessOutput();

        // A window manager may still be moving it into its frame.
        EditorDriver::waitUntilSeenOnScreen ([&] { return xWindows::getScreenBounds (window); },
                                             "the navigation bar",
                                             EditorDriver::showsNavigationBar);

        xWindows::askToClose (window);
        const auto printed = host.readAllProcessOutput();
        host.waitForProcessToFinish (-1);
        EXPECT_EQ (host.getExitCode(), 0u) << printed;
        EXPECT_FALSE (printed.contains ("X Error")) << printed;
    }
}

#endif
