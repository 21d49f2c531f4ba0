/*
 * Works components through the hit test of their top-level component, so that whatever covers one
 * also blocks a click on it. click() first checks that the middle is reachable, then triggers a
 * button, or sends mouse events to anything else, and finally pumps the messages that this left
 * behind. Buttons are looked up by the text that getShownText() gives.
 */
#include "tests/helpers/editor/Components.h"

#include "tests/helpers/MessageLoop.h"

namespace
{
juce::Component* findUnderMiddle (juce::Component& component)
{
    auto* top = component.getTopLevelComponent();
    return top->getComponentAt (
        top->getLocalPoint (&component, component.getLocalBounds().getCentre()));
}
} // namespace

juce::String getShownText (const juce::Component& component)
{
    if (const auto* button = dynamic_cast<const juce::Button*> (&component))
        return button->getButtonText();

    if (const auto* label = dynamic_cast<const juce::Label*> (&component))
        return label->getText();

    return component.getName();
}

bool isReachable (juce::Component& component)
{
    const auto* hit = findUnderMiddle (component);
    // The hit may be null, which counts as unreachable, since isParentOf() is false for null.
    return hit == &component || component.isParentOf (hit);
}

void pressAndRelease (juce::Component& target, juce::Point<int> from, juce::Point<int> to)
{
    const auto eventAt = [&, now = juce::Time::getCurrentTime()] (juce::Point<int> position)
    {
        using Source = juce::MouseInputSource;

        // Each event keeps `from` as its mouse-down position and counts as dragged only away from
        // it, so a release at the starting point reads as a click.
        return juce::MouseEvent (
            juce::Desktop::getInstance().getMainMouseSource(), position.toFloat(),
            juce::ModifierKeys::leftButtonModifier, Source::defaultPressure,
            Source::defaultOrientation, Source::defaultRotation, Source::defaultTiltX,
            Source::defaultTiltY, &target, &target, now, from.toFloat(), now, 1, position != from);
    };

    // A handler may delete the target, so each later event is sent only while this pointer still
    // holds it.
    const juce::Component::SafePointer survivor (&target);
    target.mouseDown (eventAt (from));

    if (survivor != nullptr && to != from)
        target.mouseDrag (eventAt (to));

    if (survivor != nullptr)
        target.mouseUp (eventAt (to));
}

void click (juce::Component& component)
{
    if (! isReachable (component))
        throw std::runtime_error ("A click cannot reach "
                                  + getShownText (component).quoted().toStdString());

    // Not null, as isReachable() has just made the same hit test. It may be a child of the
    // component, so the middle is converted to the child's coordinates below.
    auto& target = *findUnderMiddle (component);

    const auto middle = target.getLocalPoint (&component, component.getLocalBounds().getCentre());

    if (auto* button = dynamic_cast<juce::Button*> (&target))
        button->triggerClick();
    else
        pressAndRelease (target, middle, middle);

    pumpPendingMessages();
}

void clickButton (juce::Component& root, const juce::String& text)
{
    click (findShown<juce::Button> (root, text));
}
