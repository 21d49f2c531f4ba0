#pragma once

#include "processor/midi/MidiValueFifo.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>

class MidiMappingManager;

/** Moves the mapped parameters as their controllers move. The host is not told of these moves. */
class MidiControl final : public juce::Timer
{
public:
    explicit MidiControl (MidiMappingManager& owner);
    ~MidiControl() override;

    /** Audio thread; never locks or allocates. Values that find the queue full are dropped. */
    void handleController (const juce::MidiMessage& message) noexcept;

    /** Hands the queued values to their parameters. */
    void timerCallback() override;

private:
    MidiMappingManager& manager;
    MidiValueFifo queue;
};
