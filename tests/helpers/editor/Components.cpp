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

void pressAndRelease (juce::Component& target, juce::Point<float> position)
{
    using Source = juce::MouseInputSource;
    const auto now = juce::Time::getCurrentTime();

    const juce::MouseEvent event (juce::Desktop::getInstance().getMainMouseSource(), position,
                                  juce::ModifierKeys::leftButtonModifier, Source::defaultPressure,
                                  Source::defaultOrientation, Source::defaultRotation,
                                  Source::defaultTiltX, Source::defaultTiltY, &target, &target, now,
                                  position, now, 1, false);

    const juce::Component::SafePointer survivor (&target);
    target.mouseDown (event);

    if (survivor != nullptr)
        target.mouseUp (event);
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
    return hit == &component || component.isParentOf (hit);
}

void click (juce::Component& component)
{
    if (! isReachable (component))
        throw std::runtime_error ("A click cannot reach "
                                  + getShownText (component).quoted().toStdString());

    auto& target = *findUnderMiddle (component);

    if (auto* button = dynamic_cast<juce::Button*> (&target))
        button->triggerClick();
    else
        pressAndRelease (target, target.getLocalPoint (
                                     &component, component.getLocalBounds().toFloat().getCentre()));

    pumpPendingMessages();
}

void clickButton (juce::Component& root, const juce::String& text)
{
    click (findShown<juce::Button> (root, text));
}
