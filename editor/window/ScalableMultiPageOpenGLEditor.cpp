/*
 * Runs the editor window: it builds the pages once the renderer reports, swaps them below the
 * navigation bar, and keeps the window's size and the processor's UI scale in step. A scale change
 * arrives as an action message and sets the size; a resize by hand goes the other way, through
 * resized(), and writes the scale. A timer tick repairs a collapsed window, picks up stranded
 * input and polls for a failed preset sync. The current page is only pointed to, so it has to stay
 * alive until another is shown.
 */
#include "editor/window/ScalableMultiPageOpenGLEditor.h"

#include "editor/style/VerdantineLookAndFeel.h"
#include "editor/widgets/ParameterSlider.h"
#include "editor/widgets/ParameterToggleButton.h"
#include "editor/widgets/VerdantineComboBox.h"
#include "editor/window/StrandedInput.h"
#include "editor/window/SyncErrorOverlay.h"
#include "editor/window/SyncErrorText.h"
#include "presets/library/VerdantinePresetManager.h"
#include "processor/VerdantineAudioProcessor.h"

namespace
{
constexpr int navigationBarHeight = 32;
constexpr int resizeCornerSize = 26;
constexpr int ticksPerSecond = 20;
constexpr int tooltipDelayMilliseconds = 1400;
constexpr auto acknowledgedSyncErrorKey = "sync_error_acknowledged";
} // namespace

// The initialisers rely on the header's member order: uiScale feeds scaling and the fallback look,
// and tooltipWindow refers to lookAndFeel, so it must be built after it and destroyed before it.
// The pages cannot be made here, because the functions that create them are still pure virtual
// during this constructor.
ScalableMultiPageOpenGLEditor::ScalableMultiPageOpenGLEditor (
    VerdantineAudioProcessor& owner,
    int baseWidth,
    int baseContentHeight,
    std::unique_ptr<VerdantineLookAndFeel> productLookAndFeel)
    : AudioProcessorEditor (owner),
      ManagedOpenGLRenderer (*this, owner, owner.shouldUseOpenGL()),
      ManagedTimerSource (ticksPerSecond),
      ManagedTimer (this),
      verdantineProcessor (owner),
      uiScale (*owner.getSettings().uiScale),
      scaling (baseWidth,
               baseContentHeight + navigationBarHeight,
               uiScale.getNormalisableRange().getRange()),
      lookAndFeel (productLookAndFeel != nullptr
                       ? std::move (productLookAndFeel)
                       : std::make_unique<VerdantineLookAndFeel> (&uiScale)),
      tooltipWindow (*lookAndFeel)
{
    verdantineProcessor.addActionListener (this);

    applyColourScheme();
    setLookAndFeel (lookAndFeel.get());

    addAndMakeVisible (resizeCorner);
    resizeCorner.setAlwaysOnTop (true);

    const auto* display = findDisplay();
    // The saved scale is reduced if the display cannot hold it. This also triggers the first
    // resized(), before any page or bar exists, which is why layOutChildren() checks each for
    // null. If the reduced scale gives another width, that call stores it in the parameter.
    setSizeForScale (display != nullptr
                         ? std::min (uiScale.get(), scaling.getLargestInitialScale (*display))
                         : uiScale.get());
}

ScalableMultiPageOpenGLEditor::~ScalableMultiPageOpenGLEditor()
{
    // Derived destructors may have done this already. It is repeated here because drawing has to
    // end before the pages are deleted.
    stopRendering();
    verdantineProcessor.removeActionListener (this);

    // The pages go first, so that they need not adopt the default look only to be deleted.
    currentPage = nullptr;
    syncErrorOverlay.reset();
    mainPage.reset();
    navigationBar.reset();
    // The look is a member and is deleted before the component base, which must not refer to it by
    // then.
    setLookAndFeel (nullptr);
}

void ScalableMultiPageOpenGLEditor::rendererReady (bool openGL)
{
    drawsWithOpenGL = openGL;
    mainPage = createMainPage (openGL);

    // The previews are main pages of their own, made without OpenGL whatever the renderer
    // reported. A component can have only one parent, so mainPage itself could not serve as a
    // preview.
    auto savePreview = createMainPage (false);
    auto libraryPreview = createMainPage (false);
    navigationBar = std::make_unique<VerdantineNavBar> (
        verdantineProcessor, createSettingsPage(), std::move (libraryPreview),
        std::move (savePreview), *this, verdantineProcessor.getSettings().active);
    addAndMakeVisible (*navigationBar);
    navigationBar->sendLookAndFeelChange();
    navigationBar->addListener (this);

    showMainPage();
    // Only now does this editor's look replace that of an editor opened earlier.
    tooltipWindow.takeOver (tooltipDelayMilliseconds);
}

void ScalableMultiPageOpenGLEditor::showMainPage()
{
    if (mainPage != nullptr)
        showPage (*mainPage);
}

void ScalableMultiPageOpenGLEditor::showPage (VerdantinePage& page)
{
    // The old page is detached, not deleted, and can be shown again later. Showing the page that
    // is already current takes the same path, so it gets pageHidden() and then pageShown().
    if (currentPage != nullptr)
    {
        removeChildComponent (currentPage);
        currentPage->pageHidden (*this);
    }

    currentPage = &page;
    addAndMakeVisible (page);
    // A page outside the window misses the look-and-feel change that a new colour scheme sends to
    // the children, so it catches up here.
    page.sendLookAndFeelChange();

    // Not resized(): writing the size back would undo a new scale whose message is on its way.
    layOutChildren();

    if (navigationBar != nullptr)
        navigationBar->setCurrentPage (&page, &page == mainPage.get());

    // Comes last, so that the page already has its parent, its bounds and its navigation part when
    // it is told.
    page.pageShown (*this);
}

void ScalableMultiPageOpenGLEditor::showPage (VerdantineNavBar&, VerdantinePage& page)
{
    showPage (page);
}

void ScalableMultiPageOpenGLEditor::closePage (VerdantineNavBar&)
{
    showMainPage();
}

void ScalableMultiPageOpenGLEditor::paint (juce::Graphics& g)
{
    if (! drawsWithOpenGL)
        g.fillAll (findColour (VerdantineLookAndFeel::backgroundColourId));
}

void ScalableMultiPageOpenGLEditor::resized()
{
    if (hasPlaceholderSize())
        return;

    // The scale comes first, because every child lays itself out by it.
    updateScaleFromSize();
    layOutChildren();
}

bool ScalableMultiPageOpenGLEditor::hasPlaceholderSize() const
{
    return getWidth() <= 1 || getHeight() <= 1;
}

void ScalableMultiPageOpenGLEditor::updateScaleFromSize()
{
    // Worked out again on every resize, because the window's centre may now lie on another display
    // with other limits.
    scaling.constrain (cornerConstrainer, findDisplay());

    // The scale in force already gives this width, as it does whenever the editor took its size
    // from it. Its width's own scale lies up to half a pixel away, and written back it would tell
    // the host of a change that nobody made.
    if (scaling.getBoundsAt (uiScale.get()).getWidth() == getWidth())
        return;

    // Should this come back as a uiScaleChanged message, setSizeForScale() sets the width that
    // belongs to the stored scale, the test above then matches, and the exchange ends.
    uiScale.setPlainValueNotifyingHost (scaling.getScaleOfWidth (getWidth()));
}

void ScalableMultiPageOpenGLEditor::layOutChildren()
{
    auto area = getLocalBounds();

    // The corner keeps its 26 pixels at every scale.
    resizeCorner.setBounds (area.getRight() - resizeCornerSize, area.getBottom() - resizeCornerSize,
                            resizeCornerSize, resizeCornerSize);

    // Done before the bar is cut from the area, so that the overlay covers bar and page alike.
    if (syncErrorOverlay != nullptr)
        syncErrorOverlay->setBounds (area);

    // The scale is taken from the whole area, before the cut. The cast rounds down: at scale 1.3
    // the bar gets 41 of 41.6 pixels, and the page takes all that is left.
    const auto bar =
        area.removeFromTop (static_cast<int> (navigationBarHeight * scaling.getScaleToFit (area)));

    if (navigationBar != nullptr)
        navigationBar->setBounds (bar);

    if (currentPage != nullptr)
        currentPage->setBounds (area);
}

void ScalableMultiPageOpenGLEditor::setSizeForScale (float scale)
{
    const auto size = scaling.getBoundsAt (scale);
    setSize (size.getWidth(), size.getHeight());
}

const juce::Displays::Display* ScalableMultiPageOpenGLEditor::findDisplay() const
{
    // A window that spans two displays counts as being on the one that holds its centre.
    return juce::Desktop::getInstance().getDisplays().getDisplayForPoint (
        getScreenBounds().getCentre());
}

void ScalableMultiPageOpenGLEditor::applyColourScheme()
{
    lookAndFeel->setColourScheme (verdantineProcessor.getSettings().colourScheme->getIndex());
}

void ScalableMultiPageOpenGLEditor::actionListenerCallback (const juce::String& message)
{
    // Restored state may bring both another colour scheme and another scale, so it takes both
    // branches.
    const auto restored = message == processorMessages::stateRestored;

    if (restored || message == processorMessages::colourSchemeChanged)
    {
        applyColourScheme();
        sendLookAndFeelChange();
    }

    if (restored || message == processorMessages::uiScaleChanged)
        setSizeForScale (uiScale.get());
}

void ScalableMultiPageOpenGLEditor::setControlHighlight (ParameterControlHighlightInfo info)
{
    // The array answers an index that is out of range with null.
    auto* parameter = processor.getParameters()[info.parameterIndex];

    // A null parameter fails this cast as well, so an index of -1, which
    // getControlParameterIndex() gives for other components, changes no highlight.
    if (auto* extender = dynamic_cast<VerdantineParameterExtender*> (parameter))
        extender->setHighlight (info.isHighlighted, info.suggestedColour);

    if (currentPage != nullptr)
        currentPage->repaint();
}

int ScalableMultiPageOpenGLEditor::getControlParameterIndex (juce::Component& component)
{
    if (const auto* slider = dynamic_cast<ParameterSlider*> (&component))
        return slider->getParameter().getParameterIndex();

    if (const auto* toggle = dynamic_cast<ParameterToggleButton*> (&component))
        return toggle->getParameter().getParameterIndex();

    if (const auto* box = dynamic_cast<VerdantineComboBox*> (&component))
        return box->getParameter().getParameterIndex();

    return -1;
}

void ScalableMultiPageOpenGLEditor::managedTimerCallback()
{
    // resized() ignored the collapsed size and left the scale alone, so the stored scale can bring
    // the window back, normally within one tick of 50 ms.
    if (hasPlaceholderSize())
        setSizeForScale (uiScale.get());

    collectStrandedInput();
    focusKeeper.update();
    showSyncErrorIfNew();
}

void ScalableMultiPageOpenGLEditor::showSyncErrorIfNew()
{
    // Polled rather than read once, so a failure that turns up after the editor has opened is
    // still shown.
    const auto result = verdantineProcessor.getPresetManager().getLastSyncResult();

    if (result.state != SyncState::failed)
        return;

    const auto tag = makeAcknowledgementTag (result);

    // The first test stops the overlay from returning on the next tick, the second from returning
    // in a later editor once OK has been pressed.
    if (tag == lastSyncErrorTag
        || tag == verdantineProcessor.getSettingsFile().getValue (acknowledgedSyncErrorKey))
        return;

    // Kept in this editor only. If the window closes without OK, nothing reaches the settings file
    // and the next editor shows the failure again.
    lastSyncErrorTag = tag;

    if (syncErrorOverlay == nullptr)
    {
        syncErrorOverlay = std::make_unique<SyncErrorOverlay> (&uiScale);
        // Reads the tag when OK is pressed, so an overlay reused for a later failure acknowledges
        // that one. The overlay belongs to this editor, so the captured pointer stays valid.
        syncErrorOverlay->onDismiss = [this] {
            verdantineProcessor.getSettingsFile().setValue (acknowledgedSyncErrorKey,
                                                            lastSyncErrorTag);
        };

        addChildComponent (*syncErrorOverlay);
        syncErrorOverlay->setAlwaysOnTop (true);
    }

    // layOutChildren() places the overlay only at the next resize, which may never come.
    syncErrorOverlay->setBounds (getLocalBounds());
    syncErrorOverlay->buildMessage (result);
}
