#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>

/** The two sounds, A and B, that the user switches between. Only markDifferent() and areEqual()
    are thread-safe. */
class ComparisonSlots
{
public:
    [[nodiscard]] int getActive() const { return static_cast<int> (active); }
    [[nodiscard]] bool areEqual() const { return equal; }

    void storeInBoth (const juce::var& state)
    {
        states = { state, state };
        equal = true;
    }

    void storeInActive (const juce::var& state)
    {
        states[active] = state;
        equal = false;
    }

    /** Leaves the sound in the active slot and switches to the other. Returns the state to restore,
        or void if the sound stays as it is. */
    [[nodiscard]] juce::var switchFrom (const juce::var& state)
    {
        states[active] = state;
        active = 1 - active;
        return equal ? juce::var() : states[active].clone();
    }

    /** Returns whether the slots were equal until now. Safe on the audio thread. */
    bool markDifferent() { return equal.exchange (false); }

private:
    std::array<juce::var, 2> states;
    size_t active = 0;
    std::atomic<bool> equal { true };
};
