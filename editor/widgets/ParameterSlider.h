#pragma once

#include "editor/widgets/HostHighlight.h"
#include "editor/widgets/ManagedTimer.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiMappingManager;
class VerdantineParameter;

/** A slider whose value is a parameter's normalised value. Message thread only.

    A drag reaches the host as one gesture, and an Alt-click resets the parameter. Changes from
    elsewhere move the slider at the next tick and are not echoed.
*/
class ParameterSlider : public juce::Slider, public ManagedTimer
{
public:
    ParameterSlider (VerdantineParameter&, ManagedTimerSource&);
    ~ParameterSlider() override;

    [[nodiscard]] VerdantineParameter& getParameter() const noexcept { return parameter; }

    /** Moves the slider to the parameter's value. Returns whether that changed anything. */
    virtual bool updateFromParameter();

    /** With a manager, the tooltip ends in the controller that is mapped to the parameter. */
    void setMidiMappingManager (MidiMappingManager* manager) noexcept { midiMapping = manager; }

    void startedDragging() override;
    void stoppedDragging() override;
    void valueChanged() override;
    double getValueFromText (const juce::String&) override;
    juce::String getTextFromValue (double value) override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    juce::String getTooltip() override;
    void paintOverChildren (juce::Graphics&) override;
    void managedTimerCallback() override;

protected:
    static constexpr int maximumTextLength = 1024;

private:
    bool takeParameterValue();
    void endGesture();

    VerdantineParameter& parameter;
    MidiMappingManager* midiMapping = nullptr;
    HostHighlight highlight;
    bool isInGesture = false;
};
