/*
 * Turns controller messages into parameter values in two steps: the audio thread queues one entry
 * for each mapped identifier, and the timer later looks the identifiers up and sets the parameters
 * on the message thread.
 */
#include "processor/midi/MidiControl.h"

#include "processor/midi/MidiMappingManager.h"
#include "processor/parameters/VerdantineParameter.h"

namespace
{
constexpr int ticksPerSecond = 60;
constexpr float controllerStep = 1.0f / 127.0f;
} // namespace

MidiControl::MidiControl (MidiMappingManager& owner) : manager (owner)
{
    startTimerHz (ticksPerSecond);
}

MidiControl::~MidiControl()
{
    stopTimer();
}

void MidiControl::handleController (const juce::MidiMessage& message) noexcept
{
    const auto value = static_cast<float> (message.getControllerValue()) * controllerStep;

    manager.forEachMappedOnAudioThread (message.getControllerNumber(),
                                        [&] (const juce::String& identifier)
                                        { queue.push (value, identifier); });
}

void MidiControl::timerCallback()
{
    float value = 0.0f;
    juce::String identifier;

    // Entries leave in order of arrival, so the latest value wins. Those of a held parameter are
    // taken out and dropped, not kept for its release.
    while (queue.pop (value, identifier) && identifier.isNotEmpty())
        if (auto* parameter = manager.findParameterById (identifier))
            if (! parameter->isHeld())
                parameter->setValue (value);
}
