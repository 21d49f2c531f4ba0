/*
 * Lays the current page's navigation part over the preset bar, and turns the preset bar's page
 * requests into calls to its own listeners. Page changes make a round trip: a request goes out to
 * a listener, which shows the page and then reports it back through setCurrentPage(). The bar
 * never switches pages by itself.
 */
#include "editor/window/VerdantineNavBar.h"

#include "editor/style/VerdantineLookAndFeel.h"
#include "processor/VerdantineAudioProcessor.h"

VerdantineNavBar::VerdantineNavBar (VerdantineAudioProcessor& processor,
                                    std::unique_ptr<VerdantinePage> settingsPage,
                                    std::unique_ptr<VerdantinePage> libraryPreview,
                                    std::unique_ptr<VerdantinePage> savePreview,
                                    ManagedTimerSource& timerSource,
                                    VerdantineParameterBool* activeParameter)
    : uiScale (processor.getSettings().uiScale),
      presetBar (processor,
                 std::move (settingsPage),
                 std::move (libraryPreview),
                 std::move (savePreview),
                 timerSource,
                 activeParameter)
{
    addAndMakeVisible (presetBar);
    presetBar.addListener (this);
}

VerdantineNavBar::~VerdantineNavBar()
{
    presetBar.removeListener (this);
}

void VerdantineNavBar::addListener (Listener* listener)
{
    // Null is ignored, so the calls below can use every listener unchecked.
    if (listener != nullptr)
        listeners.add (listener);
}

void VerdantineNavBar::removeListener (Listener* listener)
{
    listeners.remove (listener);
}

void VerdantineNavBar::setCurrentPage (VerdantinePage* page, bool isMainPage)
{
    // Uses the previous page's part, so that part must still exist when the next page is set.
    if (navigationComponent != nullptr)
        removeChildComponent (navigationComponent);

    navigationComponent = page != nullptr ? page->getNavigationComponent() : nullptr;

    if (navigationComponent != nullptr)
    {
        // Added after the preset bar, and so drawn in front of it.
        addAndMakeVisible (*navigationComponent);
        navigationComponent->sendLookAndFeelChange();
    }

    // The bar's own bounds have not changed, so nothing else would place the new part.
    resized();
    // Without a page, the preset bar is hidden too.
    presetBar.setVisible (page != nullptr && page->showsPresetBar());
    presetBar.setCurrentPage (page, isMainPage);
}

void VerdantineNavBar::paint (juce::Graphics& g)
{
    g.fillAll (findColour (VerdantineLookAndFeel::navBarBackgroundColourId));
}

void VerdantineNavBar::resized()
{
    auto area = getLocalBounds();
    presetBar.setBounds (area);

    if (navigationComponent == nullptr)
        return;

    const auto width = navigationComponent->getPreferredWidth();

    // A preferred width is given for scale 1: 200 becomes 300 pixels at scale 1.5, set against the
    // right edge. The preset bar keeps the full width beneath it.
    navigationComponent->setBounds (
        width == VerdantinePage::NavigationComponent::fullWidth
            ? area
            : area.removeFromRight (uiScale.pixels (static_cast<float> (width))));
}

void VerdantineNavBar::presetBarPageRequested (VerdantinePresetBar&, VerdantinePage& page)
{
    // A listener may call setCurrentPage() on this bar before the call returns, as the editor
    // does.
    listeners.call ([&] (Listener& listener) { listener.showPage (*this, page); });
}

void VerdantineNavBar::presetBarPageDismissed (VerdantinePresetBar&)
{
    listeners.call ([this] (Listener& listener) { listener.closePage (*this); });
}
