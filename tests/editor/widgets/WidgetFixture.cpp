#include "tests/editor/widgets/WidgetFixture.h"

namespace
{
/** A component's cached image hears of every repaint within it, even with no window. */
class RepaintSpy final : public juce::CachedComponentImage
{
public:
    explicit RepaintSpy (bool& flag) : requested (flag) {}

    void paint (juce::Graphics&) override {}
    void releaseResources() override {}
    bool invalidateAll() override { return requested = true; }
    bool invalidate (const juce::Rectangle<int>&) override { return requested = true; }

private:
    bool& requested;
};
} // namespace

WidgetFixture::WidgetFixture()
{
    owner.addListener (this);
    page.setLookAndFeel (&lookAndFeel);
    // The page owns the spy. The flag it refers to is declared before the page and so outlives it,
    // as does the look and feel.
    page.setCachedComponentImage (new RepaintSpy (repaintRequested));
    page.setSize (1000, 1000);
    page.setVisible (true);
}

WidgetFixture::~WidgetFixture()
{
    owner.removeListener (this);
}

void WidgetFixture::place (juce::Component& widget, int width, int height)
{
    page.addAndMakeVisible (widget);
    widget.setSize (width, height);
    // The widget was built without a parent and could not see the page's look and feel, so it is
    // told to fetch its colours and fonts again.
    widget.sendLookAndFeelChange();
}

void WidgetFixture::tick (int times)
{
    for (int i = 0; i < times; ++i)
        ticks.timerCallback();
}

juce::String WidgetFixture::takeHostCalls()
{
    // Leaves an empty list behind, so that the next call starts afresh.
    return std::exchange (hostCalls, {}).joinIntoString (" ");
}

juce::Image WidgetFixture::render (juce::Component& widget)
{
    return widget.createComponentSnapshot (widget.getLocalBounds());
}

void WidgetFixture::automate (VerdantineParameter& parameter, float plainValue)
{
    // setValue takes the normalised value and, unlike setValueNotifyingHost, calls no listeners:
    // 12.5 for mix becomes 0.125.
    parameter.setValue (parameter.convertTo0to1 (plainValue));
}

juce::MouseEvent
WidgetFixture::mouseAt (juce::Component& widget, juce::Point<float> offset, int keys)
{
    using Source = juce::MouseInputSource;
    // Serves as the position of the press in every event, so a drag's distance is the offset. A
    // zero offset also marks the mouse as not dragged.
    const auto start = widget.getLocalBounds().toFloat().getCentre();

    return { juce::Desktop::getInstance().getMainMouseSource(),
             start + offset,
             juce::ModifierKeys::leftButtonModifier | keys,
             Source::defaultPressure,
             Source::defaultOrientation,
             Source::defaultRotation,
             Source::defaultTiltX,
             Source::defaultTiltY,
             &widget,
             &widget,
             {},
             start,
             {},
             1,
             ! offset.isOrigin() };
}

void WidgetFixture::audioProcessorParameterChanged (juce::AudioProcessor*, int, float)
{
    hostCalls.add ("set");
}

void WidgetFixture::audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int)
{
    hostCalls.add ("begin");
}

void WidgetFixture::audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int)
{
    hostCalls.add ("end");
}
