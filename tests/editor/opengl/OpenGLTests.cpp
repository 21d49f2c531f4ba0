/*
 * Tests the check for usable OpenGL, the life of components that share a renderer, and whether
 * OpenGL draws the same waveform as software. Frames are drawn while the test pumps messages, so
 * tests wait on counters and conditions, not on fixed times. The tests that need a real screen are
 * built on Linux only, and one of them starts this program again on a display without usable
 * OpenGL.
 */
#include "editor/displays/WaveformDisplayOGL.h"
#include "editor/opengl/ManagedOpenGLComponent.h"
#include "editor/opengl/OGLTester.h"
#include "tests/helpers/SourceFile.h"
#include "tests/helpers/editor/EditorFixture.h"

#include <gtest/gtest.h>

namespace
{
class FrameCounter final : public ManagedOpenGLComponent
{
public:
    explicit FrameCounter (std::atomic<int>& counter) : frames (counter) {}
    // Detaches while the object is still whole. Left to the base class, a frame could arrive when
    // renderOpenGL() of this class and its counter are already gone.
    ~FrameCounter() override { setRenderer (nullptr); }

    void renderOpenGL() override { ++frames; }

private:
    // Atomic because frames may be drawn on another thread than the one that reads the count. The
    // counter must outlive this component.
    std::atomic<int>& frames;
};

/** Returns when whatever has changed so far has been drawn, and is on the screen. */
void awaitFreshFrames (EditorFixture& fixture)
{
    std::atomic<int> frames = 0;
    FrameCounter counter (frames);

    ASSERT_TRUE (counter.setRenderer (fixture.getProcessor().getRenderer()));
    // The first frame counted may have begun before the latest change, so several must pass. A
    // failed assertion here leaves only this function, and the calling test goes on.
    ASSERT_TRUE (pumpUntil ([&] { return frames > 3; }));
}
} // namespace

TEST (OpenGLProbe, WantsAVersionTextThatStartsWithAtLeast1Point3)
{
    for (const auto* text :
         { "1.3", "1.3.1072 Build 7", "4.5 (Compatibility Profile)", "4.6.0 Vendor 531.41" })
        EXPECT_TRUE (OGLTester::isSupportedVersion (text)) << text;

    // The number has to come first: "OpenGL ES 3.2" is refused although 3.2 is above 1.3.
    for (const auto* text : { "1.2.9", "1.1.0", "OpenGL ES 3.2", "" })
        EXPECT_FALSE (OGLTester::isSupportedVersion (text)) << text;
}

TEST (OpenGLProbe, GivesUpWhenNoContextEverReports)
{
    // Never put on the screen, it never gets a context.
    std::optional<bool> answer;
    // Declared before it is assigned, because the callback needs it in order to destroy the probe
    // from within. After calling back, the probe must not touch its own members.
    std::unique_ptr<OGLTester> probe;

    probe = std::make_unique<OGLTester> (
        [&] (bool passed)
        {
            probe.reset();
            answer = passed;
        },
        true);

    ASSERT_TRUE (pumpUntil ([&] { return answer.has_value(); }));
    EXPECT_FALSE (*answer);
}

TEST (OpenGLRenderer, NoLongerCallsAComponentThatHasGone)
{
    EditorFixture fixture ({ .openGL = true });
    fixture.open();

    std::atomic<int> frames = 0;
    auto counter = std::make_unique<FrameCounter> (frames);
    ASSERT_TRUE (counter->setRenderer (fixture.getProcessor().getRenderer()));
    // Proves that the component was being drawn, since otherwise an unchanged count later would
    // mean nothing.
    ASSERT_TRUE (pumpUntil ([&] { return frames > 0; }));

    counter.reset();
    const int framesAtTheEnd = frames;
    // A second counter shows that the renderer is still at work, so the first count stands still
    // only because its component has gone.
    awaitFreshFrames (fixture);
    EXPECT_EQ (frames, framesAtTheEnd);
}

#if JUCE_LINUX

namespace
{
/** For each column of an area, the middle of what is not background; negative if all of it is. */
std::vector<int>
traceLine (const juce::Image& image, juce::Rectangle<int> area, juce::Colour background)
{
    std::vector<int> rows;

    for (int x = area.getX(); x < area.getRight(); ++x)
    {
        juce::Rectangle<int> ink;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            if (! isAlike (image.getPixelAt (x, y), background, 24))
                ink = ink.getUnion ({ x, y, 1, 1 });

        rows.push_back (ink.isEmpty() ? -1 : ink.getCentreY());
    }

    return rows;
}
} // namespace

TEST (OpenGLRenderer, DrawsTheWaveformWhereSoftwareDoes)
{
    EditorFixture fixture ({ .scale = 2.0f, .colourScheme = 1 });
    fixture.setParameter ("attacklevel", 9.0f);
    fixture.setParameter ("bodylevel", -20.0f);
    fixture.play (6.0);

    auto& softwareEditor = fixture.open();
    fixture.tick();

    auto& display = findShown<WaveformDisplayOGL> (softwareEditor);
    // Area and background are kept as values because the second open() replaces this editor, and
    // the display goes with it.
    const auto area =
        softwareEditor.getLocalArea (&display, display.getLocalBounds()).reduced (2, 0);
    const auto background = display.findColour (VerdantineLookAndFeel::backgroundColourId);
    const auto software = traceLine (fixture.takeSnapshot ("waveform-software"), area, background);
    ASSERT_GT (std::ranges::max (software) - std::ranges::min (software), 15)
        << "a flat line proves nothing";

    // Set before the editor is opened again, since an open editor does not change its way of
    // drawing.
    fixture.setParameter ("useOGL", 1.0f);
    auto& editor = fixture.open();
    fixture.tick();
    awaitFreshFrames (fixture);

    const auto screen = captureScreen (editor.getScreenBounds());
    keepScreenshot (screen, "waveform-opengl");
    EXPECT_TRUE (isAlike (screen.getPixelAt (1, 600), background)) << "the clear colour";

    // One line lies just above the value and the other just below it, and a steep edge may fall
    // into the next column.
    const auto openGL = traceLine (screen, area, background);
    std::size_t agreeing = 0;

    // An empty column is -1 and never agrees, even where the software line is missing too. The
    // others may differ by three rows. Of 200 columns, more than 170 must agree.
    for (std::size_t column = 0; column < software.size(); ++column)
        agreeing +=
            openGL[column] >= 0 && std::abs (openGL[column] - software[column]) <= 3 ? 1u : 0u;

    EXPECT_GT (agreeing, software.size() * 85 / 100);
}

/** Run by the next test, in a process and on a display that have no usable OpenGL. */
TEST (OpenGLRenderer, DISABLED_DrawsInSoftwareOnThisDisplay)
{
    EditorFixture fixture ({ .openGL = true });
    auto& editor = fixture.open();
    EXPECT_EQ (fixture.getProcessor().getRenderer(), nullptr);

    const auto background = editor.findColour (VerdantineLookAndFeel::backgroundColourId);

    // Where the window is becomes certain only once the window manager has adopted it.
    EXPECT_TRUE (pumpUntil (
        [&]
        {
            const auto spot = editor.localAreaToGlobal (juce::Rectangle (1, 300, 1, 1));
            return captureScreen (spot).getPixelAt (0, 0) == background;
        }));
}

TEST (OpenGLRenderer, FallsBackToSoftwareWithoutUsableOpenGL)
{
    // The first setting makes the driver report version 1.2, just below the 1.3 that is needed;
    // the second starts the display without the extension that OpenGL needs there. Both must be in
    // place before a process connects, hence a child process.
    for (const auto* handicap : { "MESA_GL_VERSION_OVERRIDE=1.2", "XVFB_OPTIONS=-extension GLX" })
    {
        juce::ChildProcess child;
        ASSERT_TRUE (child.start (juce::StringArray {
            "env", handicap, getSourceFile ("scripts/with-display").getFullPathName(),
            juce::File ("/proc/self/exe").getLinkedTarget().getFullPathName(),
            "--gtest_also_run_disabled_tests",
            "--gtest_filter=*.DISABLED_DrawsInSoftwareOnThisDisplay" }));

        const auto output = child.readAllProcessOutput();
        // The count matters: a filter that matches no test would also end without a failure.
        EXPECT_TRUE (output.contains ("[  PASSED  ] 1 test")) << handicap << "\n" << output;
    }
}

#endif
