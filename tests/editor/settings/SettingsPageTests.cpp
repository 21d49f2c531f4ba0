/*
 * Drives the settings page by clicking its buttons and checks what becomes of the parameters, the
 * saved sound, the update row and the files or links it opens. A local server plays the update
 * service and a fake opener records what would have been opened. Both are created before the
 * editor fixture that uses them. Answers from the server arrive later, so tests wait for a label
 * before they look at the row.
 */
#include "editor/pages/PageAlert.h"
#include "editor/pages/settings/PellucidorSettingsPage.h"
#include "editor/widgets/FilledToggleButton.h"
#include "editor/widgets/PluginInfoComponent.h"
#include "editor/widgets/VerdantineComboBox.h"
#include "tests/helpers/FakeOpener.h"
#include "tests/helpers/LoopbackServer.h"
#include "tests/helpers/Printers.h"
#include "tests/helpers/editor/EditorFixture.h"

#include <gtest/gtest.h>

namespace
{
// The page belongs to the editor, so the reference is good only until the fixture closes or
// reopens it.
VerdantinePage& openSettings (EditorFixture& fixture)
{
    clickButton (fixture.open(), "Settings");
    return findShown<PellucidorSettingsPage> (fixture.getEditor());
}

// Pumps messages until the label is shown or time runs out. The result must be checked, or a test
// would go on with a row that is still waiting.
[[nodiscard]] bool awaitLabel (juce::Component& page, const juce::String& text)
{
    return pumpUntil ([&] { return findIfShown<juce::Label> (page, text) != nullptr; });
}

EditorSetup asking (const LoopbackServer& server)
{
    // The server is captured by reference and its address is read when the fixture prepares its
    // environment, so the server must be declared before the fixture.
    return { .prepare = [&server] (Environment& environment)
             { environment.updateServer = server.getAddress(); } };
}

LoopbackServer::Behaviour offering (const juce::String& address)
{
    // The address is turned into JSON text, with quotes and escapes, so that special characters in
    // it reach the page unchanged and do not break the reply.
    const auto body = R"({"messageVersion": "1.0", "shouldShowAlert": true,
                          "tooltip": "There is an update available: v1.3.0. Click to download",
                          "followupURL": )"
                      + juce::JSON::toString (address) + "}";

    return { .reply = LoopbackServer::httpReply (body.toStdString()) };
}

// The reply names the version only inside its tooltip sentence, so the page has to pick "v1.3.0"
// out of that text.
const juce::String newerVersionText = "Newer version (v1.3.0) is available for download:";
} // namespace

TEST (SettingsPage, FollowsTheScaleAndTheScheme)
{
    const LoopbackServer server (offering ("https://example.org/"));
    EditorFixture fixture (asking (server));
    auto& page = openSettings (fixture);
    // The row must have its final content before positions are measured.
    ASSERT_TRUE (awaitLabel (page, newerVersionText));

    auto& logo = findShown<PluginInfoComponent> (page);
    EXPECT_EQ (logo.getTooltip(), "Pellucidor version 1.2.2 Intel");

    // Places at scale 1, relative to the page and without the top margin. Only centres are
    // compared, so a component may differ in size from its entry.
    const std::pair<juce::Component*, juce::Rectangle<float>> places[] {
        { &logo, { 375, 42, 150, 40 } },
        { &findShown<juce::Label> (page, "Installed version:"), { 250, 92, 400, 20 } },
        { &findShown<juce::Label> (page, "v1.2.2"), { 520, 92, 130, 20 } },
        { &findShown<juce::Button> (page, "RUN"), { 520, 182, 130, 20 } },
        { &findShown<juce::Label> (page, "Graphics"), { 16, 266, 868, 20 } },
        { &findShown<VerdantineComboBox> (page), { 520, 374, 130, 20 } },
        { &findShown<juce::Button> (page, "SAVE"), { 520, 542, 130, 20 } }
    };

    for (const auto scale : { 0.5f, 1.0f, 2.0f })
    {
        fixture.setScale (scale);

        // The margin shrinks with the page but does not grow: 8 at scale 0.5, and 16 at both 1 and
        // 2. The centre of SAVE, 585, 552, is therefore expected at 292.5, 284 for scale 0.5 and
        // at 1170, 1120 for scale 2.
        const auto topMargin = std::min (16.0f, 16.0f * scale);

        for (const auto& [component, place] : places)
            EXPECT_LE (
                page.getLocalArea (component, component->getLocalBounds())
                    .toFloat()
                    .getCentre()
                    .getDistanceFrom ((place * scale).getCentre().translated (0.0f, topMargin)),
                2.0f)
                << getShownText (*component) << " at scale " << scale;

        for (const auto scheme : { 0, 1, 2 })
        {
            fixture.setColourScheme (scheme);
            fixture.tick();

            const auto image = fixture.takeSnapshot ("settings-" + juce::String (scheme) + "-x"
                                                     + juce::String (scale, 1));
            const auto logoArea = fixture.getEditor().getLocalArea (&logo, logo.getLocalBounds());
            // The colour is looked up after the scheme has changed, so a logo still painted in the
            // colour of the scheme before would not be found.
            EXPECT_FALSE (findColour (image, logoArea,
                                      page.findColour (VerdantineLookAndFeel::foregroundColourId))
                              .isEmpty());
        }
    }
}

TEST (SettingsPage, TheSwitchesSetTheirParametersAndOpenGLWaitsForTheNextEditor)
{
    EditorFixture fixture;
    const auto toggles = findAll<FilledToggleButton> (openSettings (fixture));
    ASSERT_EQ (toggles.size(), 2u);

    // The first switch is for the meters and starts out on, so one click turns it off. The second
    // is for OpenGL.
    click (*toggles[0]);
    EXPECT_FALSE (fixture.getProcessor().getSettings().showMeters->isOn());

    click (*toggles[1]);
    fixture.tick();
    EXPECT_TRUE (fixture.getProcessor().shouldUseOpenGL());
    // The wish is stored at once, but the open editor goes on without a renderer.
    EXPECT_EQ (fixture.getProcessor().getRenderer(), nullptr);
}

TEST (SettingsPage, RunStartsTheTutorialEvenIfItHasBeenSeen)
{
    EditorFixture fixture;
    clickButton (openSettings (fixture), "RUN");

    auto& editor = fixture.getEditor();
    ASSERT_TRUE (
        pumpUntil ([&] { return findIfShown<juce::Button> (editor, "Next 1/7") != nullptr; }));

    // The request is used up.
    clickButton (editor, "Exit");
    editor.showMainPage();
    EXPECT_EQ (findIfShown<juce::Button> (editor, "Next 1/7"), nullptr);
}

TEST (SettingsPage, SaveMakesTheSoundTheOneThatNewInstancesStartWith)
{
    EditorFixture fixture;
    auto& page = openSettings (fixture);

    fixture.setParameter ("mix", 40.0f);
    clickButton (page, "SAVE");
    EXPECT_EQ (findIfShown<PageAlert> (page), nullptr);

    // Shares the environment and so finds the saved sound, but has no other link to the first
    // processor.
    PellucidorProcessor next (fixture.getEnvironment());
    EXPECT_NEAR (findParameterById (next.getParameters(), "mix")->get(), 40.0f, 1.0e-3f);
}

TEST (SettingsPage, AFailedSaveIsReported)
{
    EditorFixture fixture;
    auto& page = openSettings (fixture);

    const auto root = fixture.getEnvironment().getPresetRoot();
    // Puts an ordinary file where the preset folder was, so nothing can be stored beneath it and
    // saving has to fail.
    ASSERT_TRUE (root.deleteRecursively() && root.create().wasOk());
    clickButton (page, "SAVE");

    auto& alert = findShown<PageAlert> (page);
    EXPECT_NE (findIfShown<juce::Label> (alert, "SAVE FAILED"), nullptr);
    // While the alert is up it keeps the rest of the page out of reach. Pressing OK has to give
    // the page back.
    EXPECT_FALSE (isReachable (findShown<juce::Button> (page, "REVEAL")));
    fixture.takeSnapshot ("settings-save-failed");

    clickButton (alert, "OK");
    EXPECT_TRUE (isReachable (findShown<juce::Button> (page, "REVEAL")));
}

TEST (UpdateRow, HasNoButtonWhenThereIsNothingNew)
{
    // The reply is valid but offers no update, which the page must take as being up to date and
    // not as an error.
    const LoopbackServer server (
        { .reply = LoopbackServer::httpReply (R"({"messageVersion": "1.0"})") });
    EditorFixture fixture (asking (server));
    auto& page = openSettings (fixture);

    ASSERT_TRUE (awaitLabel (page, "You are running the latest available version"));
    EXPECT_EQ (findIfShown<juce::Button> (page, "UPDATE"), nullptr);
}

TEST (UpdateRow, GivesTheReasonForAFailureAndRetries)
{
    const LoopbackServer server ({ .reply = LoopbackServer::httpReply ("{ not JSON") });
    EditorFixture fixture (asking (server));
    auto& page = openSettings (fixture);

    ASSERT_TRUE (awaitLabel (page, "Could not obtain latest version info!"));
    EXPECT_EQ (findShown<juce::Button> (page, "RETRY").getTooltip(),
               "Server returned corrupted JSON");

    clickButton (page, "RETRY");
    // One request was made before the label appeared, and RETRY makes the second.
    EXPECT_EQ (server.getRequests().size(), 2);
}

#if JUCE_LINUX
TEST (UpdateRow, OpensOnlyWebLinksAndNeverAsShellSyntax)
{
    const TemporaryFolder folder;
    const auto evidence = (folder / "was-run").getFullPathName();
    const auto program = folder.write ("program", "#!/bin/sh\ntouch " + evidence);
    program.setExecutePermission (true);

    // Starts like a web link, so it may be opened, but a shell would act on the rest: both the $(
    // ) part and the backticks would create the evidence file, even inside double quotes.
    const auto hostile = "https://example.org/$(>" + evidence + ")`>" + evidence + "`'";
    const FakeOpener opener;

    for (const auto& address : { program.getFullPathName(), "file://" + program.getFullPathName(),
                                 juce::String(), hostile })
    {
        const LoopbackServer server (offering (address));
        EditorFixture fixture (asking (server));
        auto& page = openSettings (fixture);

        ASSERT_TRUE (awaitLabel (page, newerVersionText));
        clickButton (page, "UPDATE");
    }

    // The web link comes last, so by the time it has been opened the other addresses have had
    // their turn, and the count below can show that none of them was opened.
    ASSERT_TRUE (pumpUntil ([&] { return opener.getOpened().contains (hostile); }));
    EXPECT_EQ (opener.getOpened().size(), 1);
    EXPECT_FALSE (juce::File (evidence).exists());
}

TEST (SettingsPage, OpensTheGuideAndThePresetFolderWhateverTheyAreCalled)
{
    const auto awkwardDocuments = [] (Environment& environment)
    {
        // The folder name is full of characters that mean something to a shell or in a link, such
        // as quotes, $( ), ?, & and #. The path must arrive at the opener exactly as it is.
        environment.documentsFolder =
            environment.documentsFolder.getChildFile (R"(a "b" $(c) `d`?e=f&g#h)");
        // Follows the change of the documents folder, so that the preset folder is created beneath
        // the new name.
        environment.getPresetRoot().createDirectory();
    };

    const FakeOpener opener;
    EditorFixture fixture ({ .prepare = awkwardDocuments });
    auto& page = openSettings (fixture);

    const auto guide =
        fixture.getEnvironment().getProductFolder().getChildFile ("Pellucidor User Guide.pdf");
    // Created once the page is already open, along with any missing parent folders, so SHOW has to
    // cope with a guide that turned up later.
    guide.create();

    for (const auto& [button, file] :
         { std::pair ("SHOW", guide),
           std::pair ("REVEAL", fixture.getEnvironment().getPresetRoot()) })
    {
        const auto path = file.getFullPathName();
        clickButton (page, button);
        EXPECT_TRUE (pumpUntil ([&] { return opener.getOpened().contains (path); })) << button;
    }
}
#endif
