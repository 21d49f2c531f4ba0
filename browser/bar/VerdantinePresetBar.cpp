/*
 * Lays out the toolbar, connects its buttons to the manager, the processor and the listeners, and
 * refreshes them when one of these sources reports a change. The update functions read the state
 * afresh each time, so they can be called at any moment and in any order. A click on a page button
 * only sends a request; whoever shows the page must then report it through setCurrentPage(), which
 * lights the library button. toggleLibrary() relies on that light to tell a request from a
 * dismissal.
 */
#include "browser/bar/VerdantinePresetBar.h"

#include "BinaryData.h"
#include "browser/library/PresetLibraryPage.h"
#include "browser/save/PresetSavePage.h"
#include "browser/widgets/Notify.h"
#include "editor/style/VerdantineLookAndFeel.h"
#include "presets/update/VerdantineVersionChecker.h"
#include "processor/VerdantineAudioProcessor.h"

VerdantinePresetBar::VerdantinePresetBar (VerdantineAudioProcessor& owner,
                                          std::unique_ptr<VerdantinePage> settings,
                                          std::unique_ptr<VerdantinePage> libraryPreview,
                                          std::unique_ptr<VerdantinePage> savePreview,
                                          ManagedTimerSource& timerSource,
                                          VerdantineParameterBool* activeParameter)
    : processor (owner),
      manager (owner.getPresetManager()),
      uiScale (owner.getSettings().uiScale),
      settingsPage (std::move (settings)),
      presetList (manager, uiScale),
      scanLabel ("Preset scan in progress", {}, uiScale),
      previousButton (icons::leftArrow(), 5, uiScale),
      nextButton (icons::rightArrow(), 5, uiScale),
      undoButton ("Undo", { BinaryData::Undo2_svg, BinaryData::Undo2_svgSize }, uiScale, true),
      redoButton ("Redo", { BinaryData::Redo2_svg, BinaryData::Redo2_svgSize }, uiScale, true),
      libraryButton (
          "Library", { BinaryData::Library2_svg, BinaryData::Library2_svgSize }, uiScale, false),
      saveButton ("Save", { BinaryData::Save2_svg, BinaryData::Save2_svgSize }, uiScale, false),
      settingsButton (
          "Settings", { BinaryData::Settings2_svg, BinaryData::Settings2_svgSize }, uiScale, false),
      slotButton (uiScale),
      copyButton (uiScale),
      libraryPage (std::make_unique<PresetLibraryPage> (
          owner, std::move (libraryPreview), timerSource, activeParameter)),
      savePage (std::make_unique<PresetSavePage> (
          owner, std::move (savePreview), timerSource, activeParameter))
{
    // Added hidden, like the label and the arrows below, because updateScanState() decides which
    // of them are seen.
    addChildComponent (presetList);
    addChildComponent (scanLabel);
    previousButton.setButtonText ("Previous");
    nextButton.setButtonText ("Next");

    for (auto* arrow : { &previousButton, &nextButton })
    {
        arrow->setHighlighted (true);
        addChildComponent (*arrow);
    }

    for (auto* button : std::initializer_list<FilledButton*> {
             &undoButton, &redoButton, &libraryButton, &saveButton, &settingsButton, &slotButton,
             &copyButton })
    {
        button->setFillOpacity (0.0f);
        addAndMakeVisible (*button);
    }

    connectButtons();
    manager.addListener (this);
    processor.getUndoManager().addChangeListener (this);
    processor.getVersionChecker().addChangeListener (this);

    // Listeners hear only of later changes, so the first state is read by hand. Doing it after
    // registering leaves no gap in which a change could be missed.
    updateUndoButtons();
    updateScanState();
    updateSlots();
}

VerdantinePresetBar::~VerdantinePresetBar()
{
    // The three sources are held by reference and can outlive the bar, so they must not keep a
    // pointer to it.
    manager.removeListener (this);
    processor.getUndoManager().removeChangeListener (this);
    processor.getVersionChecker().removeChangeListener (this);
}

void VerdantinePresetBar::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.add (listener);
}

void VerdantinePresetBar::removeListener (Listener* listener)
{
    listeners.remove (listener);
}

void VerdantinePresetBar::setCurrentPage (VerdantinePage* page, bool isMainPage)
{
    // This light is the bar's only record that the library is open. A null page never matches, as
    // `libraryPage` is set for the bar's whole life.
    libraryButton.setLit (page == libraryPage.get());

    // Save and settings give way only to a page that brings its own navigation component and isn't
    // the main page.
    const auto hasBarToItself =
        page == nullptr || page->getNavigationComponent() == nullptr || isMainPage;
    saveButton.setVisible (hasBarToItself);
    settingsButton.setVisible (hasBarToItself);
}

void VerdantinePresetBar::lookAndFeelChanged()
{
    // These colours are copies set on the buttons themselves, so they don't follow a new look and
    // feel and have to be copied again. The same goes for the indicator below.
    for (auto* arrow : { &previousButton, &nextButton })
        arrow->setColour (VerdantineLookAndFeel::accentColourId,
                          findColour (VerdantineLookAndFeel::textColourId));

    updateUpdateIndicator();
}

void VerdantinePresetBar::resized()
{
    const auto gap = uiScale.pixels (6);
    const auto wideGap = uiScale.pixels (16);
    const auto iconWidth = uiScale.pixels (24);
    const auto slotWidth = uiScale.pixels (36);
    const auto arrowWidth = wideGap;

    const auto usable = getLocalBounds().reduced (gap, 0);
    const auto row = usable.withSizeKeepingCentre (usable.getWidth(), uiScale.pixels (20));

    // In a bar that is too narrow a control keeps its width, centred on what is left for it.
    const auto placeNext =
        [] (juce::Component& control, juce::Rectangle<int>& area, int width, int gapAfter)
    {
        control.setBounds (
            area.removeFromLeft (width).withSizeKeepingCentre (width, area.getHeight()));
        area.removeFromLeft (gapAfter);
    };

    // The list is centred first, as the library button and the right-hand group are placed from
    // its edges. In a bar 800 wide at scale 1 the row runs from 6 to 794 and the list from 280 to
    // 520, which puts the library button at 250 to 274 and the previous arrow at 526 to 542.
    presetList.setBounds (row.withSizeKeepingCentre (uiScale.pixels (240), row.getHeight()));
    // Both can share one place because updateScanState() shows just one of them at a time. Hidden
    // controls get their bounds as well, so showing them later needs no new layout.
    scanLabel.setBounds (presetList.getBounds());

    auto left = row;
    // Undo, redo, slot and copy run from the left edge without regard to the list. At scale 1 they
    // take 6 to 30, 36 to 60, 76 to 112 and 118 to 154.
    placeNext (undoButton, left, iconWidth, gap);
    placeNext (redoButton, left, iconWidth, wideGap);
    placeNext (slotButton, left, slotWidth, gap);
    placeNext (copyButton, left, slotWidth, 0);
    libraryButton.setBounds (row.withWidth (iconWidth).withRightX (presetList.getX() - gap));

    auto right = row.withLeft (presetList.getRight() + gap);
    placeNext (previousButton, right, arrowWidth, gap);
    placeNext (nextButton, right, arrowWidth, gap);
    placeNext (saveButton, right, iconWidth, 0);
    settingsButton.setBounds (row.withWidth (iconWidth).withRightX (row.getRight()));
}

void VerdantinePresetBar::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &processor.getUndoManager())
        updateUndoButtons();
    else if (source == &processor.getVersionChecker())
        updateUpdateIndicator();
}

void VerdantinePresetBar::connectButtons()
{
    libraryButton.onClick = [this] { toggleLibrary(); };
    saveButton.onClick = [this] { requestPage (*savePage); };
    settingsButton.onClick = [this] { requestPage (*settingsPage); };
    previousButton.onClick = [this] { stepPreset (true); };
    nextButton.onClick = [this] { stepPreset (false); };
    // Flips between slots 0 and 1. The slot buttons aren't refreshed here but in
    // slotStateChanged().
    slotButton.onClick = [this] { manager.selectSlot (1 - manager.getCurrentSlot()); };
    copyButton.onClick = [this] { manager.copySlot(); };

    undoButton.onClick = [this]
    {
        // The buttons are refreshed right after the step, without waiting for the undo manager's
        // change message. Redo does the same.
        processor.undo();
        updateUndoButtons();
    };

    redoButton.onClick = [this]
    {
        processor.redo();
        updateUndoButtons();
    };
}

void VerdantinePresetBar::requestPage (VerdantinePage& page)
{
    notifyAll (listeners, &Listener::presetBarPageRequested, *this, page);
}

void VerdantinePresetBar::toggleLibrary()
{
    // Lit means that setCurrentPage() last reported the library, so a second click closes it.
    if (libraryButton.isLit())
        notifyAll (listeners, &Listener::presetBarPageDismissed, *this);
    else
        requestPage (*libraryPage);
}

void VerdantinePresetBar::stepPreset (bool previous)
{
    // Held until the preset is loaded, since `list` points into data that belongs to the manager.
    const juce::ScopedLock lock (manager.getStateLock());
    const auto* list = manager.getNavigationList();

    if (list == nullptr)
    {
        // With nothing to navigate yet, the arrows walk all presets. Storing that choice lets
        // later steps continue in the same list and lets the preset menu mark it.
        list = &manager.getPresetTree().allPresets;
        manager.setNavigationList (list);
    }

    if (previous)
        manager.loadPreviousPreset (*list, true);
    else
        manager.loadNextPreset (*list, true);
}

void VerdantinePresetBar::updateScanState()
{
    // The list and its arrows swap places with the label, so presets can't be stepped through from
    // the bar during a scan.
    const auto isScanning = manager.isStartupThreadRunning();
    presetList.setVisible (! isScanning);
    previousButton.setVisible (! isScanning);
    nextButton.setVisible (! isScanning);
    scanLabel.setVisible (isScanning);
    // Set even when the label is hidden, so it never appears with an old count.
    scanLabel.setText ("Scanning: " + juce::String (manager.getScanStatus().presetsFound)
                           + " presets found",
                       juce::dontSendNotification);
}

void VerdantinePresetBar::updateSlots()
{
    slotButton.setActiveSlot (manager.getCurrentSlot());
    // The copy button needs both values: the slot gives the direction and the comparison the sign
    // between the letters.
    copyButton.setSlots (manager.getCurrentSlot(), manager.areSlotsEqual());
}

void VerdantinePresetBar::updateUndoButtons()
{
    undoButton.setEnabled (processor.canUndo());
    redoButton.setEnabled (processor.canRedo());
}

void VerdantinePresetBar::updateUpdateIndicator()
{
    using Colours = VerdantineLookAndFeel;
    const auto isAvailable = processor.getVersionChecker().getStatus().updateAvailable;

    // An available update swaps the button's colours, with the background colour for its text, and
    // makes the fill opaque. Otherwise the opacity returns to the 0 that the constructor gave it,
    // which has to be done here because the status can change either way.
    settingsButton.setColour (
        juce::ToggleButton::tickDisabledColourId,
        findColour (isAvailable ? Colours::secondaryAccentColourId : Colours::backgroundColourId));
    settingsButton.setColour (
        juce::ToggleButton::textColourId,
        findColour (isAvailable ? Colours::backgroundColourId : Colours::textColourId));
    settingsButton.setFillOpacity (isAvailable ? 1.0f : 0.0f);
    settingsButton.repaint();
}
