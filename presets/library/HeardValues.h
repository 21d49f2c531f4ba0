#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>

/** The value of each of a processor's parameters as the preset library last heard it.

    A host may keep every value as the plug-in last told it, and send them all back once it has
    restored the plug-in's state. The state brings each sound back exactly, but a value that it
    restores can differ in its last bits from the one that the host kept, and the host's echo is
    then no change that anyone made or could hear.

    Any thread, the audio thread too: it never allocates or locks. */
class HeardValues
{
public:
    /** More than any of this family's processors has. A parameter beyond them is always heard as
        a change. */
    static constexpr int capacity = 256;

    HeardValues();

    /** Takes each parameter's value as heard, so that word of it as it is brings no change. */
    void hearAll (const juce::Array<juce::AudioProcessorParameter*>&) noexcept;

    /** Takes note of the value, and tells whether it moved further than rounding explains. */
    bool changes (int index, float normalisedValue) noexcept;

    /** Whether two normalised values of a parameter are further apart than rounding explains. */
    [[nodiscard]] static bool differ (float normalisedValue, float otherValue) noexcept;

private:
    std::array<std::atomic<float>, capacity> values;
};
