/*
 * Checks the whole editor: moving between its pages, its colours, painting, the link between
 * controls and host parameters, and its lifetime. A fixture owns the processor and opens or closes
 * the editor on it. Opening normally waits until the pages exist; openWithoutWaiting returns
 * earlier, while there is no current page. Clicks and parameter changes may act through messages,
 * so some checks pump the message loop first, and the lifetime cases close the editor on purpose
 * before those messages have been handled.
 */
#include "editor/widgets/ParameterSlider.h"
#include "editor/widgets/ParameterToggleButton.h"
#include "editor/widgets/VerdantineComboBox.h"
#include "tests/helpers/editor/EditorFixture.h"

#include <gtest/gtest.h>

namespace
{
juce::Colour getBackground (const juce::Component& component)
{
    return component.findColour (VerdantineLookAndFeel::backgroundColourId);
}

const juce::Colour lightBackground (250, 250, 247), darkBackground (26, 26, 26);
} // namespace

TEST (EditorWindow, ShowsEachPageWithItsPartOfTheBarAndComesBack)
{
    struct Case
    {
        const char* button;
        // In pixels at scale 1.5, where the editor is 1350 wide and the bar 48 high. The library's
        // part starts at 990 and is 360 wide, which leaves the left of the bar to the presets; the
        // other pages take all of it.
        juce::Rectangle<int> navigationPart;
        bool keepsPresetBar;
    };

    EditorFixture fixture ({ .scale = 1.5f });
    auto& editor = fixture.open();
    auto* const mainPage = editor.getCurrentPage();

    for (const auto& [button, navigationPart, keepsPresetBar] :
         { Case { "Settings", { 0, 0, 1350, 48 }, false },
           Case { "Library", { 990, 0, 360, 48 }, true },
           Case { "Save", { 0, 0, 1350, 48 }, false } })
    {
        SCOPED_TRACE (button);
        clickButton (editor, button);

        auto& page = *editor.getCurrentPage();
        ASSERT_NE (&page, mainPage);
        EXPECT_FALSE (mainPage->isShowing());
        EXPECT_EQ (page.getBounds(), juce::Rectangle (0, 48, 1350, 870));
        EXPECT_EQ (findShown<VerdantinePage::NavigationComponent> (editor).getBounds(),
                   navigationPart);
        EXPECT_EQ (findIfShown<VerdantinePresetBar> (editor) != nullptr, keepsPresetBar);
        EXPECT_TRUE (isReachable (findShown<VerdantineResizableCornerComponent> (editor)));

        clickButton (*page.getNavigationComponent(), "EXIT");
        EXPECT_EQ (editor.getCurrentPage(), mainPage);
        EXPECT_EQ (findIfShown<VerdantinePage::NavigationComponent> (editor), nullptr);

        // The page was left but not destroyed, so the reference still holds. Its request to show
        // itself must be ignored.
        page.showPage (page);
        EXPECT_EQ (editor.getCurrentPage(), mainPage) << "a hidden page has no say";
    }
}

TEST (EditorWindow, TakesItsColoursFromTheParameterAndFromARestoredState)
{
    EditorFixture fixture ({ .colourScheme = 1 });
    auto& editor = fixture.open();
    EXPECT_EQ (getBackground (editor), darkBackground);

    juce::MemoryBlock state;
    // Saved while the scheme is 1, so that restoring it after the switch to 0 has to bring the
    // dark colours back.
    fixture.getProcessor().getStateInformation (state);

    fixture.setColourScheme (0);
    EXPECT_EQ (fixture.takeSnapshot().getPixelAt (1, 300), lightBackground);

    fixture.getProcessor().setStateInformation (state.getData(),
                                                static_cast<int> (state.getSize()));
    // The restored scheme reaches the editor through the message loop, hence the wait.
    EXPECT_TRUE (pumpUntil ([&] { return getBackground (editor) == darkBackground; }));
}

// A host's wrapper may mark the editor opaque, as the framework's VST2 wrapper does: nothing behind
// it is drawn then, and a pixel that the editor leaves keeps whatever was drawn there before.
TEST (EditorWindow, PaintsAllOfItselfOnceAWrapperHasMarkedItOpaque)
{
    // A colour that the editor does not use itself, so any pixel that still has it was never
    // painted.
    const auto leftOver = juce::Colours::magenta;

    // Before the pages exist the editor has to cover its area by itself, so both moments are
    // checked.
    for (const auto waitsForThePages : { false, true })
    {
        SCOPED_TRACE (waitsForThePages ? "with its pages" : "before the probe has answered");
        EditorFixture fixture;
        auto& editor = waitsForThePages ? fixture.open() : fixture.openWithoutWaiting();
        editor.setOpaque (true);

        juce::Image image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), false);
        image.clear (image.getBounds(), leftOver);
        juce::Graphics g (image);
        editor.paintEntireComponent (g, false);

        auto leftPixels = 0;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                leftPixels += image.getPixelAt (x, y) == leftOver ? 1 : 0;

        EXPECT_EQ (leftPixels, 0);
    }
}

TEST (EditorWindow, TellsTheHostWhichParameterAControlIsAndHighlightsIt)
{
    EditorFixture fixture;
    auto& editor = fixture.open();

    auto& slider = findShown<ParameterSlider> (editor);
    const auto index = slider.getParameter().getParameterIndex();
    EXPECT_EQ (editor.getControlParameterIndex (slider), index);
    EXPECT_EQ (
        editor.getControlParameterIndex (findShown<ParameterToggleButton> (editor, "ACTIVE")),
        fixture.getParameter ("active").getParameterIndex());
    // Undo stands for no parameter, which the host is told with -1.
    EXPECT_EQ (editor.getControlParameterIndex (findShown<juce::Button> (editor, "Undo")), -1);

    // Each round first checks what the one before it did: neither -1 nor 1000, which belong to no
    // parameter, may highlight the slider. The slider's own index comes last and is checked after
    // the loop.
    for (const auto requested : { -1, 1000, index })
    {
        EXPECT_FALSE (slider.getParameter().isHighlighted());
        editor.setControlHighlight ({ requested, true, juce::Colours::blue });
    }

    EXPECT_TRUE (slider.getParameter().isHighlighted());
    EXPECT_EQ (slider.getParameter().getHighlightColour(), juce::Colours::blue);

    clickButton (editor, "Settings");
    EXPECT_EQ (editor.getControlParameterIndex (findShown<VerdantineComboBox> (editor)),
               fixture.getParameter ("colorscheme").getParameterIndex());
}

/** The parameter says whether OpenGL is on. The sanitizers are what these tests are for. */
class EditorLifetime : public testing::TestWithParam<bool>
{
};

TEST_P (EditorLifetime, OpensAndClosesAtAnyMomentWhileAudioPlays)
{
    EditorFixture fixture ({ .openGL = GetParam(), .tutorialSeen = false });
    fixture.startAudioThread();

    // Each round closes the editor at three stages: before its pages exist, after one pass of the
    // message loop, and fully open with another page on show.
    for (int round = 0; round < 3; ++round)
    {
        EXPECT_EQ (fixture.openWithoutWaiting().getCurrentPage(), nullptr);
        // Asks for the main page ahead of its time, and the editor closes right after.
        fixture.getEditor().showMainPage();
        fixture.close();

        fixture.openWithoutWaiting();
        pumpPendingMessages();
        fixture.close();

        for (const auto* page : { "Settings", "Library", "Save" })
        {
            auto& editor = fixture.open();
            // The renderer exists only with OpenGL on, and must be gone once the editor has
            // closed.
            ASSERT_EQ (fixture.getProcessor().getRenderer() != nullptr, GetParam());
            fixture.tick();
            clickButton (editor, page);

            // Their messages find no editor, or the next one.
            fixture.setParameter ("uiscale", 0.5f + 0.25f * static_cast<float> (round));
            // The rounds give scales of 0.5, 0.75 and 1 and schemes 0, 1 and 2. Closing follows at
            // once, with no pumping in between, so the changes are still under way.
            fixture.setParameter ("colorscheme", static_cast<float> (round));
            fixture.close();
            EXPECT_EQ (fixture.getProcessor().getRenderer(), nullptr);
        }
    }
}

TEST_P (EditorLifetime, TwoEditorsShareATooltipWindowThatKeepsALivingLook)
{
    // Closing the second instance takes away the look that the tooltip is using, while closing the
    // first must leave it alone.
    for (const std::size_t closedFirst : { 0u, 1u })
    {
        std::array<EditorFixture, 2> instances { EditorFixture ({ .openGL = GetParam() }),
                                                 EditorFixture (
                                                     { .openGL = GetParam(), .colourScheme = 1 }) };

        for (auto& instance : instances)
        {
            instance.startAudioThread();
            instance.open();
        }

        juce::LookAndFeel_V3 bystander;
        // A third user of the window, there to reach it. It must not impose its own look: the
        // tooltip keeps that of the editor opened last.
        const SharedTooltipWindow share (bystander);
        auto& tooltip = share.getWindow();
        EXPECT_EQ (&tooltip.getLookAndFeel(), &instances[1].getEditor().getLookAndFeel());

        // The tip is visible while an editor closes, so the window may have to change its look in
        // the middle of showing it.
        tooltip.displayTip ({ 100, 100 }, "A tip that is on show");
        instances[closedFirst].close();

        auto& survivor = instances[1 - closedFirst];
        // Whichever editor went first, the look must now belong to the one still open, and showing
        // another tip makes use of it.
        EXPECT_EQ (&tooltip.getLookAndFeel(), &survivor.getEditor().getLookAndFeel());
        tooltip.displayTip ({ 100, 100 }, "Another");
        clickButton (survivor.getEditor(), "Settings");
    }
}

// Runs each lifetime case with and without OpenGL, and names the runs so instead of numbering
// them.
INSTANTIATE_TEST_SUITE_P (Drawing,
                          EditorLifetime,
                          testing::Bool(),
                          [] (const auto& test) { return test.param ? "OpenGL" : "Software"; });
