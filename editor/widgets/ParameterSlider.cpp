/*
 * Ties a slider to a parameter in both directions. User changes arrive in valueChanged and go to
 * the host; the parameter's own changes are polled on the tick and set without notification, so
 * they do not come back as edits. isInGesture pairs each begun gesture with exactly one end,
 * whichever of stoppedDragging and the destructor comes first.
 */
#include "editor/widgets/ParameterSlider.h"

#include "editor/widgets/ParameterTexts.h"
#include "processor/parameters/VerdantineParameter.h"

ParameterSlider::ParameterSlider (VerdantineParameter& boundParameter,
                                  ManagedTimerSource& timerSource)
    : juce::Slider (getControlName (boundParameter)),
      ManagedTimer (&timerSource),
      parameter (boundParameter)
{
    // The range has to be set first, because a slider limits the value it is given to its current
    // range.
    setRange (0.0, 1.0);
    takeParameterValue();
}

ParameterSlider::~ParameterSlider()
{
    // The host may close the editor in the middle of a drag, and would go on recording automation.
    endGesture();
}

bool ParameterSlider::updateFromParameter()
{
    return takeParameterValue();
}

void ParameterSlider::startedDragging()
{
    if (! std::exchange (isInGesture, true))
        parameter.beginChangeGesture();
}

void ParameterSlider::stoppedDragging()
{
    endGesture();
}

void ParameterSlider::valueChanged()
{
    parameter.setValueNotifyingHost (static_cast<float> (getValue()));
}

double ParameterSlider::getValueFromText (const juce::String& text)
{
    return parameter.getValueForText (text);
}

juce::String ParameterSlider::getTextFromValue (double value)
{
    return parameter.getText (static_cast<float> (value), maximumTextLength);
}

void ParameterSlider::mouseDown (const juce::MouseEvent& event)
{
    // Writes to the parameter, not to the slider, which catches up through takeParameterValue.
    if (event.mods.isAltDown())
        parameter.setValueNotifyingHost (parameter.getDefaultValue());

    juce::Slider::mouseDown (event);
}

void ParameterSlider::mouseDrag (const juce::MouseEvent& event)
{
    // With Alt held the slider does not see the drag, so the parameter stays at its default
    // instead of following the mouse.
    if (event.mods.isAltDown())
        parameter.setValueNotifyingHost (parameter.getDefaultValue());
    else
        juce::Slider::mouseDrag (event);
}

juce::String ParameterSlider::getTooltip()
{
    return juce::Slider::getTooltip() + getTooltipSuffix (parameter, midiMapping);
}

void ParameterSlider::paintOverChildren (juce::Graphics& g)
{
    highlight.paint (g, *this);
}

void ParameterSlider::managedTimerCallback()
{
    updateFromParameter();
    highlight.follow (parameter, *this);
}

bool ParameterSlider::takeParameterValue()
{
    const auto value = static_cast<double> (parameter.getValue());

    if (std::equal_to() (value, getValue()))
        return false;

    setValue (value, juce::dontSendNotification);
    return true;
}

void ParameterSlider::endGesture()
{
    if (std::exchange (isInGesture, false))
        parameter.endChangeGesture();
}
