#pragma once

#include "editor/opengl/ManagedOpenGLRenderer.h"
#include "editor/pages/VerdantinePage.h"
#include "editor/widgets/ManagedTimer.h"
#include "editor/window/ClickFocusKeeper.h"
#include "editor/window/SharedTooltipWindow.h"
#include "editor/window/VerdantineNavBar.h"
#include "editor/window/VerdantineResizableCornerComponent.h"
#include "editor/window/WindowScaling.h"

#include <juce_audio_processors/juce_audio_processors.h>

class SyncErrorOverlay;
class VerdantineAudioProcessor;
class VerdantineLookAndFeel;

/** A window of fixed proportions that shows one page at a time below a navigation bar.

    Its size follows the processor's UI scale, and every resize to a width that the scale does not
    already give is written back there. The pages come only once the OpenGL probe has answered,
    since the main page depends on the answer. Message thread only.
*/
class ScalableMultiPageOpenGLEditor : public juce::AudioProcessorEditor,
                                      public ManagedOpenGLRenderer,
                                      public ManagedTimerSource,
                                      public VerdantinePage::Host,
                                      private ManagedTimer,
                                      private VerdantineNavBar::Listener,
                                      private juce::ActionListener
{
public:
    /** The size is that of a page at scale 1. Without a look-and-feel the plain one is used. */
    ScalableMultiPageOpenGLEditor (VerdantineAudioProcessor&,
                                   int baseWidth,
                                   int baseContentHeight,
                                   std::unique_ptr<VerdantineLookAndFeel>);
    ~ScalableMultiPageOpenGLEditor() override;

    /** Does nothing until the pages exist. */
    void showMainPage() override;
    void showPage (VerdantinePage&) override;

    /** Null until the pages exist. */
    [[nodiscard]] VerdantinePage* getCurrentPage() const noexcept { return currentPage; }

    /** The background, wherever no page covers it; nothing once OpenGL draws it. A wrapper may mark
        the editor opaque, and then draws nothing behind it. */
    void paint (juce::Graphics&) override;
    void resized() override;
    void setControlHighlight (ParameterControlHighlightInfo) override;
    int getControlParameterIndex (juce::Component&) override;

protected:
    [[nodiscard]] virtual std::unique_ptr<VerdantinePage> createMainPage (bool openGL) = 0;
    [[nodiscard]] virtual std::unique_ptr<VerdantinePage> createSettingsPage() = 0;

private:
    void rendererReady (bool openGL) override;
    void managedTimerCallback() override;
    void actionListenerCallback (const juce::String& message) override;
    void showPage (VerdantineNavBar&, VerdantinePage&) override;
    void closePage (VerdantineNavBar&) override;

    void applyColourScheme();
    void setSizeForScale (float scale);
    void updateScaleFromSize();
    void layOutChildren();
    void showSyncErrorIfNew();
    [[nodiscard]] const juce::Displays::Display* findDisplay() const;

    /** Some hosts shrink the window to a point while they embed it. That is not the user's wish,
        so it must not become the scale. */
    [[nodiscard]] bool hasPlaceholderSize() const;

    VerdantineAudioProcessor& verdantineProcessor;
    VerdantineParameterFloat& uiScale;
    const WindowScaling scaling;
    std::unique_ptr<VerdantineLookAndFeel> lookAndFeel;
    SharedTooltipWindow tooltipWindow;
    ClickFocusKeeper focusKeeper { *this };

    std::unique_ptr<VerdantineNavBar> navigationBar;
    std::unique_ptr<VerdantinePage> mainPage;
    VerdantinePage* currentPage = nullptr;
    bool drawsWithOpenGL = false;

    juce::ComponentBoundsConstrainer cornerConstrainer;
    VerdantineResizableCornerComponent resizeCorner { this, &cornerConstrainer };

    std::unique_ptr<SyncErrorOverlay> syncErrorOverlay;
    juce::String lastSyncErrorTag;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScalableMultiPageOpenGLEditor)
};
