/*
 * Wraps the main page in a margin, and owns the context and the lock that its widgets share. With
 * OpenGL it paints no background and only passes the theme's colour to the renderer; otherwise the
 * base class paints it. Being shown is what triggers the tutorial, either automatically the first
 * time or on a request left in the processor's transient properties.
 */
#include "editor/pages/main/PellucidorMainPageContainer.h"

#include "editor/opengl/ManagedOpenGLRenderer.h"
#include "editor/pages/main/PellucidorMainPage.h"
#include "editor/pages/tutorial/TutorialKeys.h"
#include "editor/style/VerdantineLookAndFeel.h"
#include "processor/PellucidorProcessor.h"

namespace
{
constexpr float pageInset = 5.0f;
} // namespace

// The lock is declared before the context that points to it, and the page after both. The page is
// thus destroyed first, as its need for a longer-lived context demands.
PellucidorMainPageContainer::PellucidorMainPageContainer (PellucidorProcessor& processorToShow,
                                                          ManagedTimerSource& timerSource,
                                                          bool openGL)
    : processor (processorToShow),
      drawsWithOpenGL (openGL),
      context { .processor = &processor,
                .timerSource = &timerSource,
                .displayLock = &displayLock,
                .showMeters = processor.getSettings().showMeters,
                .meterBrightness = processor.getSettings().meterBrightness,
                .uiScale = processor.getSettings().uiScale,
                .midiMapping = processor.getMidiMappingManager() },
      mainPage (std::make_unique<PellucidorMainPage> (processor, context, openGL))
{
    // Has to agree with paint(): an opaque component promises to fill its whole area, which this
    // one does not do with OpenGL.
    setOpaque (! drawsWithOpenGL);
    addAndMakeVisible (*mainPage);
}

// Defined here because destroying the unique_ptr needs the complete page type, which the header
// only declares.
PellucidorMainPageContainer::~PellucidorMainPageContainer() = default;

void PellucidorMainPageContainer::pageShown (Host& pageHost)
{
    VerdantinePage::pageShown (pageHost);

    // exchange() returns the old value, so only the first call gets through.
    if (! std::exchange (hasBeenShown, true))
        mainPage->getTutorial().startAutomatically();

    if (auto& requests = processor.getTransientProperties();
        requests.getBoolValue (tutorialKeys::requested))
    {
        // Removed before starting, so that one request is served once.
        requests.removeValue (tutorialKeys::requested);
        mainPage->getTutorial().startWhenReady();
    }
}

void PellucidorMainPageContainer::paint (juce::Graphics& g)
{
    if (! drawsWithOpenGL)
        VerdantinePage::paint (g);
}

void PellucidorMainPageContainer::resized()
{
    mainPage->setBounds (getLocalBounds().reduced (UiScale (context.uiScale).pixels (pageInset)));
}

void PellucidorMainPageContainer::lookAndFeelChanged()
{
    if (auto* renderer = processor.getRenderer())
        renderer->setClearColour (findColour (VerdantineLookAndFeel::backgroundColourId));
}
