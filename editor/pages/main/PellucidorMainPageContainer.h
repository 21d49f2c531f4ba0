#pragma once

#include "editor/pages/VerdantinePage.h"
#include "editor/widgets/VerdantineContext.h"

#include <memory>

class ManagedTimerSource;
class PellucidorMainPage;
class PellucidorProcessor;

/** The main page with its margin and background. Message thread only.

    The tutorial starts from pageShown(). A copy that serves as a preview inside another page is
    never told that it is shown, and so never runs it.
*/
class PellucidorMainPageContainer final : public VerdantinePage
{
public:
    /** With openGL the page leaves its background and its waveform to the editor's render pass. */
    PellucidorMainPageContainer (PellucidorProcessor&, ManagedTimerSource&, bool openGL);
    ~PellucidorMainPageContainer() override;

    [[nodiscard]] bool showsPresetBar() const override { return true; }
    [[nodiscard]] NavigationComponent* getNavigationComponent() override { return nullptr; }
    void pageShown (Host&) override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void lookAndFeelChanged() override;

private:
    PellucidorProcessor& processor;
    const bool drawsWithOpenGL;
    bool hasBeenShown = false;
    juce::CriticalSection displayLock;
    VerdantineContext context;
    std::unique_ptr<PellucidorMainPage> mainPage;
};
