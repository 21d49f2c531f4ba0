#pragma once

#include "presets/PresetOwner.h"
#include "processor/ManagedOpenGLProcessor.h"
#include "processor/ProcessorMessages.h"
#include "processor/parameters/SettingsParameters.h"
#include "support/Environment.h"

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class MidiMappingManager;
class VerdantinePresetManager;
class VerdantineVersionChecker;

/** Everything about a plug-in instance that is not audio: its settings, its state, its undo
    history, its presets and its update check.

    Construction, destruction and undo belong to the message thread. The state may be saved and
    restored on any thread but the audio thread; those calls hold the state lock throughout.
*/
class VerdantineAudioProcessor : public ManagedOpenGLProcessor,
                                 public juce::ActionBroadcaster,
                                 public juce::AudioProcessorListener,
                                 public PresetOwner,
                                 private juce::AsyncUpdater,
                                 private juce::Timer
{
public:
    using PresetManagerFactory =
        std::function<std::unique_ptr<VerdantinePresetManager> (PresetOwner&)>;

    /** Starts the preset manager's worker and the update check.

        @param createActive        whether the product has the "active" master switch
        @param createPresetManager for a product that wants another than the standard one
    */
    VerdantineAudioProcessor (juce::String nameOfProduct,
                              const BusesProperties& buses,
                              bool createActive,
                              Environment environmentToUse,
                              const PresetManagerFactory& createPresetManager = {});
    ~VerdantineAudioProcessor() override;

    [[nodiscard]] const SettingsParameters& getSettings() const noexcept { return settings; }
    [[nodiscard]] VerdantinePresetManager& getPresetManager() noexcept { return *presetManager; }
    [[nodiscard]] VerdantineVersionChecker& getVersionChecker() noexcept { return *versionChecker; }
    [[nodiscard]] juce::UndoManager& getUndoManager() noexcept { return undoManager; }
    [[nodiscard]] juce::CriticalSection& getStateLock() final { return stateLock; }
    [[nodiscard]] juce::AudioProcessor& getAudioProcessor() final { return *this; }
    [[nodiscard]] SettingsFile& getSettingsFile() final { return settingsFile; }
    [[nodiscard]] juce::PropertySet& getInstanceProperties() final { return instanceProperties; }

    /** Values that last as long as the instance and are never saved. */
    [[nodiscard]] juce::PropertySet& getTransientProperties() { return transientProperties; }

    /** Null unless the product has called `enableMidiMapping`. */
    [[nodiscard]] MidiMappingManager* getMidiMappingManager() const noexcept
    {
        return midiMappingManager.get();
    }

    [[nodiscard]] juce::File getCompanyFolder() const;

    /** When no guide is installed, the file that it ought to be. */
    [[nodiscard]] virtual juce::File getUserGuideFile() const;

    [[nodiscard]] bool shouldUseOpenGL() const override;
    [[nodiscard]] bool isSettingParameter (const juce::String& identifier) const override;

    /** Gives every parameter but the settings a random value, and clears the undo history. */
    virtual void randomiseParameters();

    /** A set of parameters that a product may mark for its own purposes. Message thread. */
    virtual void addParameterIndex (const juce::AudioProcessorParameter& parameter);
    [[nodiscard]] virtual bool hasParameterIndex (int index) const;

    // Everything since the last restore is one transaction. Undo is not offered while it would
    // take no value further than rounding, as after a host's echo of the values it kept.
    [[nodiscard]] bool canUndo() const;
    [[nodiscard]] bool canRedo() const;
    bool undo();
    bool redo();

    // A chunk that is not one of ours changes nothing. What a state lacks goes to its default.
    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    [[nodiscard]] juce::var getProcessorState() override;
    void setProcessorState (juce::var state, bool keepSettings, bool legacy) override;
    [[nodiscard]] juce::var getMidiMappings() final;
    void setMidiMappings (const juce::var& mappings, bool fromPreset) final;

    // Presets are the preset manager's business, so the host sees a single nameless program.
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

protected:
    /** Hands the settings parameters over to the product's parameter tree. Call it once. */
    virtual void collectParameters (ParameterList& layout);

    /** For a product's constructor. */
    void enableMidiMapping();

    /** Has a parameter outside the tree saved and restored too. For a product's constructor. */
    void addExtraParameter (VerdantineParameterFloat& parameter);

    // A number of the product's own, which the host state carries as "schn".
    [[nodiscard]] virtual bool hasSchnValue() const { return false; }
    [[nodiscard]] virtual int getSchnValue() const { return 0; }
    virtual void applySchnValue (int) {}

    [[nodiscard]] virtual bool shouldRestoreMidiMappings (bool /*fromPreset*/) const
    {
        return true;
    }

    // Hooks that single out parameters by their identifiers. One that is "host state only" is
    // restored by the host and by nothing else; one excluded from randomising gets its default.
    [[nodiscard]] virtual bool isHostStateOnly (const juce::String&) const { return false; }
    [[nodiscard]] virtual bool isExcludedFromState (const juce::String&) const { return false; }
    [[nodiscard]] virtual bool isExcludedFromRandomise (const juce::String&) const { return false; }

    /** The plain values of a group's parameters, with an object for each subgroup. */
    [[nodiscard]] virtual juce::var
    getParameterValues (const juce::AudioProcessorParameterGroup& group) const;

    virtual void setParameterFromState (juce::RangedAudioParameter& parameter, float plain);
    virtual void resetParameterIfMissing (VerdantineParameter& parameter, bool keepSettings);

    /** Receive the members of a current or an older state that name no parameter, before any of
        its values is applied. True when the member meant something.
    */
    virtual bool handleStateProperty (const juce::String&, float) { return false; }
    virtual bool handleLegacyProperty (const juce::String& name, float value);

    /** The names that those two take. */
    [[nodiscard]] virtual juce::StringArray getOlderStateKeys() const;

    /** Called by every restore, once the values are in place. */
    virtual void stateRestored() {}

    /** Writes the values that a parameter tree holds back for its timer into the undo history.
        Message thread. */
    virtual void writePendingValuesToHistory() {}

private:
    /** Every key that a processor state may hold, at any depth. */
    [[nodiscard]] std::set<std::string, std::less<>> getStateKeys() const;

    /** Any thread, the audio thread too: only leaves a note for `timerCallback`. */
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override;
    void audioProcessorChanged (juce::AudioProcessor*,
                                const AudioProcessor::ChangeDetails&) override
    {
    }
    void timerCallback() override;

    /** Tells the listeners of a restore. However many restores a host makes before the message
        thread gets to it, they hear of them once. */
    void handleAsyncUpdate() override;

    void requestUndoHistoryClear();
    void clearUndoHistoryIfRequested();
    void forgetEchoesOfRestoredValues();
    [[nodiscard]] bool holdsOnlyEchoesOfRestoredValues() const;
    void announceNewValuesToHost();

    void applyState (const juce::NamedValueSet& incoming, bool keepSettings, bool legacy);
    [[nodiscard]] bool mayRestore (const juce::String& identifier, bool keepSettings) const;
    [[nodiscard]] VerdantineParameter* findRestorable (const juce::String& identifier) const;

    const juce::String productName;
    const Environment environment;

    // First, so that it outlives everything that takes it.
    juce::CriticalSection stateLock;
    bool restoringHostState = false;

    ParameterList uncollectedSettings;
    const SettingsParameters settings;
    juce::Array<int> parameterIndices;
    juce::Array<VerdantineParameterFloat*> extraParameters;

    std::atomic<bool> colourSchemeHasChanged { false };
    std::atomic<bool> uiScaleHasChanged { false };
    std::atomic<bool> undoHistoryIsStale { false };

    std::unique_ptr<MidiMappingManager> midiMappingManager;
    juce::UndoManager undoManager;

    /** Each parameter's normalised value when the history was last cleared, and whether undoing
        the history would bring exactly those back. Message thread. */
    std::vector<float> restoredValues;
    bool undoReturnsToRestoredValues = false;
    SettingsFile settingsFile;
    juce::PropertySet instanceProperties;
    juce::PropertySet transientProperties;
    std::unique_ptr<VerdantinePresetManager> presetManager;
    std::unique_ptr<VerdantineVersionChecker> versionChecker;

    JUCE_DECLARE_NON_COPYABLE (VerdantineAudioProcessor)
};
