#pragma once

#include "processor/midi/AudioThreadView.h"
#include "processor/midi/MidiControl.h"
#include "processor/midi/MidiLearn.h"
#include "processor/midi/MidiMappings.h"

namespace juce
{
class AudioProcessor;
}

/** Maps MIDI controllers, on any channel, to a processor's parameters.

    The two calls marked for the audio thread never lock or allocate. The others may come from any
    other thread.
*/
class MidiMappingManager
{
public:
    static constexpr size_t maximumParametersPerController = 16;

    explicit MidiMappingManager (juce::AudioProcessor& owner);

    /** Audio thread. */
    void processMidi (const juce::MidiBuffer& midi) noexcept;

    /** Audio thread. Calls `visit` with each identifier mapped to the controller, in order. */
    template <typename Visitor>
    void forEachMappedOnAudioThread (int number, Visitor visit) const noexcept
    {
        audioThreadView.read (
            [&] (const MidiMappings& table)
            {
                for (auto [mapping, end] = table.equal_range (number); mapping != end; ++mapping)
                    visit (mapping->second);
            });
    }

    [[nodiscard]] MidiMappings getMappings() const;

    /** Also gives the parameters their controller numbers, and releases the held controller. */
    void replaceMappings (const MidiMappings& table);

    /** Moves the parameter to this controller. Refuses one that is full, that was held before the
        last `setHeldCc`, or that the parameter has already.
    */
    bool assignCc (int number, const juce::String& identifier);

    void removeMappingsOf (const juce::String& identifier);

    /** Makes the parameters of one controller, or with -1 of none, ignore it. */
    void setHeldCc (int number);

    /** Appends to `identifiers`. */
    void getParameterIdsForCc (int number, juce::StringArray& identifiers) const;

    [[nodiscard]] VerdantineParameter* findParameterById (const juce::String& identifier) const;

    [[nodiscard]] MidiLearn& getLearn() noexcept { return learn; }
    [[nodiscard]] MidiControl& getControl() noexcept { return control; }

private:
    void holdParametersOf (int number, bool held);

    juce::AudioProcessor& processor;

    juce::CriticalSection tableLock;
    MidiMappings mappings;
    AudioThreadView<MidiMappings> audioThreadView;
    int heldController;
    int excludedController;

    MidiLearn learn { *this };
    MidiControl control { *this };
};
