/*
 * Checks that a tick asks for repaints of the meter displays alone, and that painting just those
 * areas keeps the picture up to date. A recorder collects the areas that a component asks for, and
 * taking them empties it, so each step sees only its own requests. The fixture sets uneven levels
 * so that playing gives the displays something to show.
 */
#include "editor/pages/main/PellucidorMainPage.h"
#include "tests/helpers/editor/EditorFixture.h"
#include "tests/helpers/editor/RepaintRecorder.h"

#include <gtest/gtest.h>

namespace
{
constexpr double secondsPerTick = 0.05;

juce::Rectangle<int> findDifferences (const juce::Image& a, const juce::Image& b)
{
    // Starts empty, and a union with an empty rectangle gives the other one. Equal images
    // therefore give "0 0 0 0", not an area that reaches to the corner.
    juce::Rectangle<int> differences;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (! isAlike (a.getPixelAt (x, y), b.getPixelAt (x, y)))
                differences = differences.getUnion ({ x, y, 1, 1 });

    return differences;
}

class RepaintTest : public testing::Test
{
protected:
    RepaintTest()
    {
        fixture.setParameter ("attacklevel", 12.0f);
        fixture.setParameter ("bodylevel", -9.0f);
        fixture.setParameter ("inputlevel", 9.0f);
    }

    void playOneTick()
    {
        fixture.play (secondsPerTick);
        fixture.tick();
    }

    EditorFixture fixture;
};
} // namespace

TEST_F (RepaintTest, ATickRepaintsOnlyTheDisplaysAndLeavesNothingStale)
{
    auto& editor = fixture.open();
    fixture.tick();

    auto picture = fixture.takeSnapshot();
    RepaintRecorder recorder (editor);

    for (int i = 0; i < 30; ++i)
    {
        playOneTick();
        // Only the requested areas are painted over the old picture, so a change that nobody asked
        // to repaint stays stale and shows up in the comparison below.
        recorder.paintRequestedAreas (picture);
    }

    // Makes each display request its whole area, which gives the region that later requests may
    // not leave.
    for (auto* display : findAll<MeterDisplayBase> (editor))
        display->repaint();

    const auto displays = recorder.take();
    EXPECT_EQ (findDifferences (picture, fixture.takeSnapshot()).toString(), "0 0 0 0");

    playOneTick();
    auto requested = recorder.take();
    EXPECT_FALSE (requested.isEmpty());

    requested.subtract (displays);
    EXPECT_EQ (requested.getBounds().toString(), "0 0 0 0");

    fixture.tick();
    EXPECT_EQ (recorder.take().getBounds().toString(), "0 0 0 0") << "with the transport stopped";
}

TEST_F (RepaintTest, TheDisplaysOfAPageThatIsNotShownAskForNothing)
{
    struct EmptyPage final : VerdantinePage
    {
        bool showsPresetBar() const override { return true; }
        NavigationComponent* getNavigationComponent() override { return nullptr; }
    } emptyPage;

    auto& editor = fixture.open();
    auto& mainPage = findShown<PellucidorMainPage> (editor);
    editor.showPage (emptyPage);
    // Uses up the repaints that the change of page itself causes, before the recorders start.
    fixture.tick();

    {
        RepaintRecorder ofEditor (editor), ofMainPage (mainPage);
        playOneTick();
        EXPECT_TRUE (ofEditor.take().isEmpty());
        EXPECT_TRUE (ofMainPage.take().isEmpty());
    }

    // The empty page is local to this test while the editor lives on in the fixture, so the editor
    // must let go of it first.
    editor.showMainPage();
}
