#pragma once

#include <juce_core/juce_core.h>

#include <array>

/** Carries controller values from the audio thread to the message thread, without a lock. */
class MidiValueFifo
{
public:
    /** Audio thread; never allocates or frees. False when the queue is full. */
    bool push (float value, const juce::String& identifier) noexcept;

    /** Message thread. False when the queue is empty. */
    [[nodiscard]] bool pop (float& value, juce::String& identifier) noexcept;

private:
    static constexpr int numSlots = 512;

    struct Slot
    {
        float value = 0.0f;
        juce::String identifier;
    };

    std::array<Slot, numSlots> slots;
    juce::AbstractFifo fifo { numSlots };
};
