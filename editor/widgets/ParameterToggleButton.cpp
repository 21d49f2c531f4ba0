/*
 * Keeps a toggle button and a parameter in step. A click flips the button first and then reaches
 * buttonClicked, which writes the new state as 1 or 0 in a gesture of its own. In the other
 * direction the tick polls the parameter and compares it with the on threshold.
 */
#include "editor/widgets/ParameterToggleButton.h"

#include "editor/style/Drawing.h"
#include "editor/widgets/ParameterTexts.h"
#include "processor/parameters/VerdantineParameterBool.h"

ParameterToggleButton::ParameterToggleButton (VerdantineParameter& boundParameter,
                                              ManagedTimerSource& timerSource)
    : juce::ToggleButton (getControlName (boundParameter)),
      ManagedTimer (&timerSource),
      parameter (boundParameter)
{
    addListener (this);
    setWantsKeyboardFocus (false);
    takeParameterValue();
}

ParameterToggleButton::~ParameterToggleButton()
{
    removeListener (this);
}

bool ParameterToggleButton::isParameterOn() const
{
    return parameter.getValue() >= VerdantineParameterBool::onThreshold;
}

void ParameterToggleButton::paintButton (juce::Graphics& g, bool /*isOver*/, bool /*isDown*/)
{
    drawing::drawBracketSwitch (g, getWidth(), getHeight(), getToggleState(),
                                findColour (tickColourId), findColour (textColourId));
}

juce::String ParameterToggleButton::getTooltip()
{
    return juce::ToggleButton::getTooltip() + getTooltipSuffix (parameter, midiMapping);
}

void ParameterToggleButton::paintOverChildren (juce::Graphics& g)
{
    highlight.paint (g, *this);
}

void ParameterToggleButton::managedTimerCallback()
{
    takeParameterValue();
    highlight.follow (parameter, *this);
}

void ParameterToggleButton::buttonClicked (juce::Button*)
{
    parameter.setValueWithGesture (getToggleState() ? 1.0f : 0.0f);
}

void ParameterToggleButton::takeParameterValue()
{
    // A negative index means that no processor holds the parameter. The button then keeps the
    // state its clicks gave it, rather than having it overwritten on each tick.
    const auto belongsToProcessor = parameter.getParameterIndex() >= 0;

    // Silent, so that polling does not trigger buttonClicked and write the rounded state back to
    // the parameter.
    if (belongsToProcessor)
        setToggleState (isParameterOn(), juce::dontSendNotification);
}
