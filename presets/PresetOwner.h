#pragma once

#include "support/SettingsFile.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** All that the presets need of the processor whose sound they store and restore.

    Any thread but the audio thread may call these, unless a function says otherwise.
*/
class PresetOwner
{
public:
    virtual ~PresetOwner() = default;

    /** The plug-in's identity and every parameter's plain value, as a new object. */
    [[nodiscard]] virtual juce::var getProcessorState() = 0;

    /** With `keepSettings` the settings parameters stay as they are; `legacy` marks a state of
        the older layout. */
    virtual void setProcessorState (juce::var state, bool keepSettings, bool legacy) = 0;

    [[nodiscard]] virtual juce::var getMidiMappings() = 0;
    virtual void setMidiMappings (const juce::var& mappings, bool fromPreset) = 0;

    /** Also called on the audio thread, so it must neither allocate nor lock. */
    [[nodiscard]] virtual bool isSettingParameter (const juce::String& identifier) const = 0;

    /** The re-entrant lock of the processor's state, which guards the preset library too. */
    [[nodiscard]] virtual juce::CriticalSection& getStateLock() = 0;

    /** The values that the host saves with this instance. */
    [[nodiscard]] virtual juce::PropertySet& getInstanceProperties() = 0;

    /** The values that all of the user's instances share. */
    [[nodiscard]] virtual SettingsFile& getSettingsFile() = 0;

    /** The processor whose parameters the preset manager watches. */
    [[nodiscard]] virtual juce::AudioProcessor& getAudioProcessor() = 0;
};
