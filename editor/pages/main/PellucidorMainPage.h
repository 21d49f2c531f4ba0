#pragma once

#include "editor/displays/WaveformDisplayOGL.h"
#include "editor/pages/main/BandControls.h"
#include "editor/pages/main/GainColumn.h"
#include "editor/pages/main/SwitchedSection.h"
#include "editor/pages/main/TextOverlayComponent.h"
#include "editor/pages/tutorial/TutorialManager.h"
#include "editor/widgets/HorizontalSliderMacroComponent.h"
#include "editor/widgets/PluginInfoComponent.h"

class PellucidorProcessor;

/** Every control of the signal path, the meters and the waveform. Message thread only.

    Like its widgets it polls the parameters that it depends on. A listener would be called on the
    audio thread, which must not post messages.
*/
class PellucidorMainPage final : public juce::Component, private ManagedTimer
{
public:
    /** The context must outlive the page. With openGL the processor's renderer, if it has one,
        draws the waveform.
    */
    PellucidorMainPage (PellucidorProcessor&, const VerdantineContext&, bool openGL);
    ~PellucidorMainPage() override;

    /** Filled with this page's steps, and waiting to be started. */
    [[nodiscard]] TutorialManager& getTutorial() noexcept { return tutorial; }

    void resized() override;
    void lookAndFeelChanged() override;

    /** Also called for every nested child: a plain press on a solo switch clears the others. */
    void mouseDown (const juce::MouseEvent&) override;

private:
    void setUpTopRow (const VerdantineContext&);
    void setUpBottomRow();
    void setUpTutorial();
    void configureWaveformDisplay();
    void followParameters();
    void managedTimerCallback() override { followParameters(); }

    PellucidorProcessor& processor;
    const PellucidorParamStorage& parameters;
    const UiScale uiScale;

    GainColumn input, output;

    PluginInfoComponent makerLogo, productLogo;
    FilledToggleButton activeSwitch, deltaSwitch;
    PellucidorMiniLabelKnob mixKnob;
    VerdantineLabel heading;

    std::array<BandControls, MainPageLayout::numBands> bands;

    SwitchedSection sidechain, limiter;
    HorizontalSliderMacroComponent separation;
    WaveformDisplayOGL waveform;

    TextOverlayComponent bypassText { "BYPASSED" };
    TutorialManager tutorial { *this, uiScale };
};
