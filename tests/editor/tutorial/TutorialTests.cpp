/*
 * Plays the tutorial in an editor by clicking its buttons, and checks when it starts, what it
 * remembers and where its bubble lies. Whether it starts depends on a flag in the settings file,
 * set once the user leaves or finishes it, and on a request in the processor's transient
 * properties. Most tests share a fixture in which it has not been seen yet. The last one runs a
 * TutorialManager on a bare component, where positions can be worked out by hand.
 */
#include "editor/pages/main/PellucidorMainPage.h"
#include "editor/pages/main/PellucidorMainPageContainer.h"
#include "editor/pages/tutorial/TutorialBubble.h"
#include "editor/pages/tutorial/TutorialKeys.h"
#include "editor/widgets/FilledToggleButton.h"
#include "editor/widgets/VerticalSliderMacroComponent.h"
#include "tests/helpers/editor/EditorFixture.h"

#include <gtest/gtest.h>

namespace
{
using Bubble = TutorialManager::Bubble;

// Has to match the steps that the main page adds: the number is part of the button captions, and
// the tests find the buttons by these.
constexpr int numSteps = 7;

juce::String nextText (int step)
{
    // Gives "Next 3/7" for step 3, so a click also proves which step is showing.
    return "Next " + juce::String (step) + "/" + juce::String (numSteps);
}

class TutorialTest : public testing::Test
{
protected:
    // Judged by a visible bubble, so an editor has to be open.
    bool isRunning() { return findIfShown<Bubble> (fixture.getEditor()) != nullptr; }

    bool isMarkedAsSeen()
    {
        return fixture.getProcessor().getSettingsFile().getBoolValue (tutorialKeys::seen);
    }

    // Expects the first step to be showing. Clicks from "Next 1/7" to "Next 6/7" and leaves the
    // seventh step open, so that a test can decide how it ends.
    void advanceToLastStep()
    {
        for (int step = 1; step < numSteps; ++step)
            clickButton (fixture.getEditor(), nextText (step));
    }

    EditorFixture fixture { { .tutorialSeen = false } };
};
} // namespace

TEST_F (TutorialTest, ComesBackUntilTheUserHasFinishedOrLeftIt)
{
    clickButton (fixture.open(), nextText (1));
    fixture.close();
    EXPECT_FALSE (isMarkedAsSeen()) << "closing the editor is not leaving the tutorial";

    fixture.open();
    // The new editor begins at the first step again, although the last one was closed at the
    // second.
    advanceToLastStep();
    // The last step can be finished but no longer left early.
    EXPECT_EQ (findIfShown<juce::Button> (fixture.getEditor(), "Exit"), nullptr);
    click (findShown<TutorialManager::StyledCheckbox> (fixture.getEditor()));
    clickButton (fixture.getEditor(), nextText (numSteps));
    // Returning to the main page is a chance to start, which must be passed over in the same
    // editor.
    fixture.getEditor().showMainPage();
    EXPECT_FALSE (isRunning()) << "\"Run Again\" means with the next editor";

    fixture.open();
    // It did come back, as the checkbox asked. This time the box is not touched, so finishing is
    // final.
    advanceToLastStep();
    clickButton (fixture.getEditor(), nextText (numSteps));
    EXPECT_FALSE (isRunning());

    fixture.open();
    EXPECT_FALSE (isRunning());
}

TEST_F (TutorialTest, RunsOnceMoreOnRequestAfterItWasLeft)
{
    auto& editor = fixture.open();
    clickButton (editor, nextText (1));
    clickButton (editor, "Exit");
    EXPECT_TRUE (isMarkedAsSeen());

    // The request has to win over the seen flag, which stays set from the exit above.
    fixture.getProcessor().getTransientProperties().setValue (tutorialKeys::requested, true);
    editor.showMainPage();
    clickButton (editor, nextText (1));
    clickButton (editor, "Exit");

    // One run has used up the request, so coming back to the page does not start another.
    editor.showMainPage();
    EXPECT_FALSE (isRunning());
}

TEST_F (TutorialTest, APreviewOfTheMainPageNeverRunsIt)
{
    auto& editor = fixture.open();
    PellucidorMainPageContainer preview (fixture.getProcessor(), editor, false);
    preview.setBounds (editor.getLocalBounds());
    editor.addAndMakeVisible (preview);

    // Had the preview asked to start, its turn would come before that of this later request.
    juce::Component page;
    editor.addChildComponent (page);
    TutorialManager later (page);
    later.addStep ("Later");
    later.startWhenReady();
    // The page had neither a size nor visibility when the start was asked for, so the start has to
    // wait for both.
    page.setSize (50, 50);
    page.setVisible (true);

    // Fatal on failure, because the check after it means something only once the later request has
    // had its turn.
    ASSERT_TRUE (pumpUntil ([&] { return later.isRunning(); }));
    EXPECT_EQ (findIfShown<Bubble> (preview), nullptr);
}

TEST_F (TutorialTest, LeavesThePageUsableAndItsOwnButtonsWithinReachInASmallWindow)
{
    auto& editor = fixture.open();
    clickButton (editor, nextText (1));
    // The bubble of the second step is showing and must not keep clicks from the page's own
    // buttons.
    EXPECT_TRUE (isReachable (findShown<juce::Button> (editor, "ACTIVE")));

    // Shrinks the window while the tutorial runs, so the bubble has to adapt and not just start in
    // the right place.
    fixture.setScale (0.5f);
    const auto& page = findShown<PellucidorMainPage> (editor);

    for (int step = 2; step <= numSteps; ++step)
    {
        // Checked before the click, since the click on the last step removes the bubble.
        EXPECT_TRUE (page.getLocalBounds().contains (findShown<Bubble> (editor).getBodyBounds()))
            << step;
        clickButton (editor, nextText (step));
    }
}

TEST_F (TutorialTest, TheFadersStepPointsAtThemAndCoversNoneOfTheirControls)
{
    for (const auto scale : { 0.5f, 1.0f, 2.0f })
    {
        fixture.setScale (scale);
        auto& editor = fixture.open();
        clickButton (editor, nextText (1));
        auto& page = findShown<PellucidorMainPage> (editor);
        const auto& bubble = findShown<Bubble> (editor);
        const auto inPage = [&] (const juce::Component& child)
        { return page.getLocalArea (&child, child.getLocalBounds()); };

        // Starts empty; a union with an empty rectangle gives the other one, so the page's origin
        // is not drawn in.
        juce::Rectangle<int> faders;
        std::vector<const juce::Component*> controls;

        for (auto* strip : findAll<VerticalSliderMacroComponent> (page))
        {
            faders = faders.getUnion (inPage (*strip));
            controls.push_back (strip);
        }

        for (auto* button : findAll<FilledToggleButton> (page))
            if (button->getName().containsIgnoreCase ("mute")
                || button->getName().containsIgnoreCase ("solo"))
                controls.push_back (button);

        // Fixes the number of strips, mute and solo buttons found. Without this, a renamed button
        // would drop out of the search and the loop below would pass without testing it.
        ASSERT_EQ (controls.size(), 12U);
        // The body's bounds are relative to the bubble's parent, so they are converted from there
        // and not from the bubble.
        const auto body = page.getLocalArea (bubble.getParentComponent(), bubble.getBodyBounds());
        const auto tip = bubble.getTip();
        const auto at = "at scale " + juce::String (scale);
        EXPECT_TRUE (page.getLocalBounds().contains (body)) << at;
        ASSERT_TRUE (tip.has_value()) << at;
        // Inside the area grown by one pixel but not inside the area shrunk by one: the tip may
        // miss the edge by about a pixel either way.
        EXPECT_TRUE (faders.expanded (1).contains (*tip) && ! faders.reduced (1).contains (*tip))
            << "the tip lies on the faders' edge " << at;

        // Neither the body nor the pointer hides any part of a control.
        for (const auto* control : controls)
        {
            const auto area = inPage (*control);

            for (auto y = area.getY(); y < area.getBottom(); y += 2)
                for (auto x = area.getX(); x < area.getRight(); x += 2)
                {
                    const auto local = bubble.getLocalPoint (&page, juce::Point { x, y });
                    // The bubble's bounds may overlap a control where its hit test refuses the
                    // point, since that part lets clicks through. The cast is needed because
                    // hitTest is not a const method.
                    ASSERT_FALSE (bubble.getLocalBounds().contains (local)
                                  && const_cast<Bubble&> (bubble).hitTest (local.x, local.y))
                        << control->getName() << " " << at;
                }
        }

        fixture.takeSnapshot ("tutorial-faders-" + juce::String (scale));
        // Closing does not count as leaving, so the next scale finds the tutorial at its first
        // step again.
        fixture.close();
    }
}

TEST (TutorialManager, PlacesTheBubbleByItsTarget)
{
    struct Case
    {
        const char* name;
        std::optional<juce::Rectangle<int>> target;
        // The body's x, y, width and height, without the pointer.
        const char* bubble;
    };

    // The page is 800 by 600 and the body 236 by 66, with 12 left for the pointer. Above a target
    // at 100, 90 that gives x = 125 - 118 = 7 and y = 90 - 12 - 66 = 12. With the target at 77 the
    // result would be -1, so the body goes below: 97 + 12 = 109. Near the right edge 607 is cut to
    // 800 - 236 = 564.
    const Case cases[] {
        { "centred without a target", std::nullopt, "282 267 236 66" },
        { "above, with room for the pointer", { { 100, 90, 50, 20 } }, "7 12 236 66" },
        { "below when it does not fit above", { { 100, 77, 50, 20 } }, "7 109 236 66" },
        { "inside the right edge", { { 700, 300, 50, 20 } }, "564 222 236 66" },
        { "inside the left edge", { { -20, 300, 50, 20 } }, "0 222 236 66" },
        { "as low as it can when it fits neither way", { { 100, 10, 50, 580 } }, "7 534 236 66" },
        { "in the corner for a target without area", { { 100, 300, 0, 20 } }, "0 0 236 66" },
    };

    // Declared before the pages so that it outlives them, since they keep a pointer to it.
    VerdantineLookAndFeel lookAndFeel (nullptr);

    for (const auto& testCase : cases)
    {
        juce::Component page;
        page.setLookAndFeel (&lookAndFeel);
        page.setSize (800, 600);

        TutorialManager tutorial (page);
        // An empty function means no target, which is not the same as a target without area: the
        // first centres the bubble, the second puts it in the corner.
        tutorial.addStep ("Short", testCase.target ? [&] { return *testCase.target; }
                                                   : TutorialManager::TargetFunction());
        tutorial.start();

        EXPECT_EQ (findShown<Bubble> (page).getBodyBounds().toString().toStdString(),
                   testCase.bubble)
            << testCase.name;
    }
}
