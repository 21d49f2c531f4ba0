#include "processor/midi/MidiValueFifo.h"

#include <utility>

bool MidiValueFifo::push (float value, const juce::String& identifier) noexcept
{
    const auto write = fifo.write (1);

    if (write.blockSize1 == 0)
        return false;

    slots[static_cast<size_t> (write.startIndex1)] = { value, identifier };
    return true;
}

bool MidiValueFifo::pop (float& value, juce::String& identifier) noexcept
{
    const auto read = fifo.read (1);

    if (read.blockSize1 == 0)
        return false;

    // Emptying the slot here keeps the audio thread from being the text's last owner.
    auto& slot = slots[static_cast<size_t> (read.startIndex1)];
    value = slot.value;
    identifier = std::exchange (slot.identifier, {});
    return true;
}
