/*
 * Keeps the table of controllers and parameters in two forms: `mappings`, guarded by `tableLock`,
 * and a published copy that the audio thread reads without the lock. A change is made and
 * published under the same lock, which also keeps to the view's rule of one writer at a time.
 * Incoming controller messages go to learning and to control, whose timers come back here to
 * assign controllers and to look up parameters.
 */
#include "processor/midi/MidiMappingManager.h"

#include "processor/parameters/VerdantineParameter.h"

#include <algorithm>

namespace
{
constexpr int noController = VerdantineParameter::noController;
constexpr int controllerMessageSize = 3;
} // namespace

MidiMappingManager::MidiMappingManager (juce::AudioProcessor& owner)
    : processor (owner),
      heldController (noController),
      excludedController (noController)
{
}

void MidiMappingManager::processMidi (const juce::MidiBuffer& midi) noexcept
{
    for (const auto event : midi)
    {
        // Decided before a message is built, since building a long one allocates.
        if (event.numBytes != controllerMessageSize)
            continue;

        if (const auto message = event.getMessage(); message.isController())
        {
            if (learn.isLearning())
                learn.handleController (message);

            // Reached during a learn as well, so parameters that are already mapped keep following
            // their controllers.
            control.handleController (message);
        }
    }
}

MidiMappings MidiMappingManager::getMappings() const
{
    const juce::ScopedLock lock (tableLock);
    return mappings;
}

void MidiMappingManager::replaceMappings (const MidiMappings& table)
{
    const juce::ScopedLock lock (tableLock);

    // Cleared by way of the old table, since a parameter missing from the new one could not be
    // found through it afterwards.
    for (const auto& [number, identifier] : mappings)
    {
        if (auto* parameter = findParameterById (identifier))
        {
            parameter->setControllerNumber (noController);
            parameter->setHeld (false);
        }
    }

    mappings = table;
    audioThreadView.publish (mappings);

    for (const auto& [number, identifier] : mappings)
        if (auto* parameter = findParameterById (identifier))
            parameter->setControllerNumber (number);

    // Takes the lock a second time, which works because `juce::CriticalSection` is re-entrant.
    setHeldCc (noController);
}

bool MidiMappingManager::assignCc (int number, const juce::String& identifier)
{
    const juce::ScopedLock lock (tableLock);

    if (mappings.count (number) >= maximumParametersPerController)
        return false;

    if (excludedController != noController && excludedController == number)
        return false;

    const auto existing =
        std::ranges::find (mappings, identifier, &MidiMappings::value_type::second);

    if (existing != mappings.end())
    {
        if (existing->first == number)
            return false;

        // Erased only after the refusals above, so that a refused call leaves the table as it was.
        mappings.erase (existing);
    }

    mappings.emplace (number, identifier);
    audioThreadView.publish (mappings);
    return true;
}

void MidiMappingManager::removeMappingsOf (const juce::String& identifier)
{
    const juce::ScopedLock lock (tableLock);
    std::erase_if (mappings, [&] (const auto& mapping) { return mapping.second == identifier; });
    audioThreadView.publish (mappings);
}

void MidiMappingManager::setHeldCc (int number)
{
    const juce::ScopedLock lock (tableLock);
    // Noted even when the number stays the same. After `setHeldCc (74)` and `setHeldCc (-1)`, 74
    // is excluded and `assignCc` refuses it; a second `setHeldCc (-1)` puts -1 here and so lifts
    // the refusal.
    excludedController = heldController;

    if (number == heldController)
        return;

    holdParametersOf (heldController, false);
    holdParametersOf (number, true);
    heldController = number;
}

void MidiMappingManager::holdParametersOf (int number, bool held)
{
    if (number == noController)
        return;

    juce::StringArray identifiers;
    getParameterIdsForCc (number, identifiers);

    for (const auto& identifier : identifiers)
        if (auto* parameter = findParameterById (identifier))
            parameter->setHeld (held);
}

void MidiMappingManager::getParameterIdsForCc (int number, juce::StringArray& identifiers) const
{
    const juce::ScopedLock lock (tableLock);

    for (auto [mapping, end] = mappings.equal_range (number); mapping != end; ++mapping)
        identifiers.add (mapping->second);
}

VerdantineParameter* MidiMappingManager::findParameterById (const juce::String& identifier) const
{
    return ::findParameterById (processor.getParameters(), identifier);
}
