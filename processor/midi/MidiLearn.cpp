/*
 * Finds the controller that travelled furthest between two timer ticks and maps it to the target.
 * The audio thread widens a lowest-to-highest span per controller in a few atomic slots; the timer
 * empties them and asks the manager to assign the widest. Once the target is null, the next tick
 * keeps the result or, if no controller message came, unmaps the parameter.
 */
#include "processor/midi/MidiLearn.h"

#include "processor/midi/MidiMappingManager.h"
#include "processor/parameters/VerdantineParameter.h"

#include <algorithm>

namespace
{
// Slow enough for a deliberate sweep to stand out from a controller that only jitters.
constexpr int ticksPerSecond = 5;
} // namespace

MidiLearn::MidiLearn (MidiMappingManager& owner) : manager (owner)
{
    startTimerHz (ticksPerSecond);
}

MidiLearn::~MidiLearn()
{
    stopTimer();
}

void MidiLearn::handleController (const juce::MidiMessage& message) noexcept
{
    const auto number = static_cast<std::uint8_t> (message.getControllerNumber());
    const auto value = static_cast<std::uint8_t> (message.getControllerValue());

    const auto widened = [=] (Candidate old) -> Candidate
    {
        if (! old.inUse)
            return { number, value, value, true };

        return { number, std::min (old.lowest, value), std::max (old.highest, value), true };
    };

    activity.store (true);

    // A failed exchange reloads `seen`, so the slot is tested again before a retry. When all five
    // slots belong to other controllers, the message counts only as activity.
    for (auto& slot : candidates)
        for (auto seen = slot.load(); ! seen.inUse || seen.number == number;)
            if (slot.compare_exchange_strong (seen, widened (seen)))
                return;
}

std::optional<int> MidiLearn::takeWidestCandidate() noexcept
{
    std::optional<int> number;
    int widest = 0;

    for (auto& slot : candidates)
    {
        const auto candidate = slot.exchange ({});
        const auto width = candidate.highest - candidate.lowest;

        // Ties go to the later slot. If 7 spans 60 to 62 and 74 spans 10 to 90, the widths are 2
        // and 80 and 74 wins.
        if (candidate.inUse && width >= widest)
        {
            number = candidate.number;
            widest = width;
        }
    }

    return number;
}

void MidiLearn::timerCallback()
{
    // Taken even when nothing is being learned, or the next learn would start with leftovers.
    const auto number = takeWidestCandidate();
    auto* const learning = target.load();

    if (learning != nullptr)
    {
        if (number.has_value() && manager.assignCc (*number, learning->paramID))
            learning->setControllerNumber (*number);
    }
    else if (! activity.exchange (false) && previousTarget != nullptr)
    {
        // `activity` is cleared only while there is no target, so it speaks for the whole learn
        // and not just its last tick.
        manager.removeMappingsOf (previousTarget->paramID);
        previousTarget->setControllerNumber (VerdantineParameter::noController);
        previousTarget->setHeld (false);
    }

    previousTarget = learning;
}
