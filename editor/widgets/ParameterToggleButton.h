#pragma once

#include "editor/widgets/HostHighlight.h"
#include "editor/widgets/ManagedTimer.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiMappingManager;
class VerdantineParameter;

/** A switch bound to a parameter, drawn as a dot between brackets. Message thread only.

    A click reaches the host as one gesture. Changes from elsewhere move the switch at the next tick
    and are not echoed.
*/
class ParameterToggleButton : public juce::ToggleButton,
                              public ManagedTimer,
                              private juce::Button::Listener
{
public:
    ParameterToggleButton (VerdantineParameter&, ManagedTimerSource&);
    ~ParameterToggleButton() override;

    [[nodiscard]] VerdantineParameter& getParameter() const noexcept { return parameter; }

    /** The parameter's state now, which the button shows from the next tick at the latest. */
    [[nodiscard]] bool isParameterOn() const;

    /** With a manager, the tooltip ends in the controller that is mapped to the parameter. */
    void setMidiMappingManager (MidiMappingManager* manager) noexcept { midiMapping = manager; }

    void paintButton (juce::Graphics&, bool isOver, bool isDown) override;
    juce::String getTooltip() override;
    void paintOverChildren (juce::Graphics&) override;
    void managedTimerCallback() override;

private:
    void buttonClicked (juce::Button*) override;
    void takeParameterValue();

    VerdantineParameter& parameter;
    MidiMappingManager* midiMapping = nullptr;
    HostHighlight highlight;
};
