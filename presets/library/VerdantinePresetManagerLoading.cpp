// The sound that the user is working on: the current preset, its neighbours and the A/B slots.

#include "presets/library/ComparisonSlots.h"
#include "presets/library/HeardValues.h"
#include "presets/library/VerdantinePresetManager.h"

#include <algorithm>

namespace
{
constexpr const char* lastLoadedAuthorKey = "last_loaded_preset_author";
} // namespace

// A null preset is accepted: nothing is applied, but the slots and flags are still brought up to
// date. The state lock is re-entrant, so callers such as loadNeighbour() may already hold it.
void VerdantinePresetManager::loadPreset (std::shared_ptr<Preset> preset,
                                          bool rememberAuthor,
                                          bool keepSettings)
{
    const juce::ScopedLock lock (getStateLock());
    currentPreset = std::move (preset);

    if (const auto loaded = currentPreset)
    {
        loaded->applyTo (owner, keepSettings);

        if (rememberAuthor)
            owner.getInstanceProperties().setValue (lastLoadedAuthorKey, loaded->getAuthor());
    }

    // The values that the load set, and any change before them, are told below as the new
    // preset's. Left counted, they would reach the listeners later as a change of the user's.
    unreportedChanges = 0;
    notify (&Listener::currentPresetChanged);
    // Applying the preset can raise the flag through audioProcessorParameterChanged(), so it is
    // lowered only now. The slot is also filled after applyTo(), or it would keep the sound from
    // before the load.
    clearModified();
    slots->storeInActive (owner.getProcessorState());
    notify (&Listener::slotStateChanged);
    randomised = false;
}

void VerdantinePresetManager::loadDefaultPreset()
{
    const juce::ScopedLock lock (getStateLock());

    // Without a default preset the sound stays as it is, and resetSlots() still puts it in both
    // slots.
    if (defaultPreset != nullptr)
        loadPreset (defaultPreset, false, false);

    resetSlots();
}

std::shared_ptr<Preset> VerdantinePresetManager::getCurrentPreset() const
{
    const juce::ScopedLock lock (getStateLock());
    return currentPreset;
}

bool VerdantinePresetManager::isDefaultPresetCurrent() const
{
    const juce::ScopedLock lock (getStateLock());
    // Compares identity, not content. With neither a current nor a default preset, both are null
    // and the answer is true.
    return currentPreset == defaultPreset;
}

void VerdantinePresetManager::setCurrentPresetName (const juce::String& name)
{
    const juce::ScopedLock lock (getStateLock());
    currentPresetName = name;
}

juce::String VerdantinePresetManager::getCurrentPresetName() const
{
    const juce::ScopedLock lock (getStateLock());
    return currentPresetName.isEmpty() ? "no preset selected" : currentPresetName;
}

bool VerdantinePresetManager::hasCurrentPresetName() const
{
    const juce::ScopedLock lock (getStateLock());
    return currentPresetName.isNotEmpty();
}

//==================================================================================================
void VerdantinePresetManager::audioProcessorParameterChanged (juce::AudioProcessor* processor,
                                                              int index,
                                                              float newValue)
{
    // This may be the audio thread, where even posting a message would lock and allocate.
    const auto* parameter = dynamic_cast<const juce::AudioProcessorParameterWithID*> (
        processor->getParameters()[index]);

    if (parameter == nullptr || owner.isSettingParameter (parameter->paramID)
        || ! heardValues->changes (index, newValue))
        return;

    // Both flags are set before either result is tested, since `||` could skip the second call.
    // The first change after a load counts 1 and further ones nothing, until copySlot() makes the
    // slots equal: the next change then counts although the preset was already modified.
    const auto wasModified = modified.exchange (true);
    const auto slotsWereEqual = slots->markDifferent();

    if (! wasModified || slotsWereEqual)
        ++unreportedChanges;
}

void VerdantinePresetManager::timerCallback()
{
    // Taking the count and zeroing it in one step leaves a change that arrives during these calls
    // for the next tick.
    for (auto count = unreportedChanges.exchange (0); count > 0; --count)
    {
        notify (&Listener::presetModifiedChanged);
        notify (&Listener::slotStateChanged);
    }
}

bool VerdantinePresetManager::isPresetModified() const
{
    return modified;
}

void VerdantinePresetManager::clearModified()
{
    if (modified.exchange (false))
        notify (&Listener::presetModifiedChanged);
}

void VerdantinePresetManager::markRandomised()
{
    const juce::ScopedLock lock (getStateLock());

    if (currentPreset != nullptr)
        randomised = true;
}

bool VerdantinePresetManager::isRandomised() const
{
    const juce::ScopedLock lock (getStateLock());
    return currentPreset != nullptr && randomised;
}

//==================================================================================================
const PresetList* VerdantinePresetManager::getNavigationList() const
{
    const juce::ScopedLock lock (getStateLock());
    // The member holds a place in the tree, not a pointer, and is looked up at each call, so it
    // does not rely on a list staying at its address.
    return navigationList.has_value() ? tree.find (*navigationList) : nullptr;
}

void VerdantinePresetManager::setNavigationList (const PresetList* list)
{
    const juce::ScopedLock lock (getStateLock());
    navigationList = tree.locate (list);
    notify (&Listener::navigationListChanged);
}

void VerdantinePresetManager::loadPreviousPreset (const PresetList& list, bool wrap)
{
    loadNeighbour (list, -1, wrap);
}

void VerdantinePresetManager::loadNextPreset (const PresetList& list, bool wrap)
{
    loadNeighbour (list, 1, wrap);
}

void VerdantinePresetManager::loadNeighbour (const PresetList& list, int step, bool wrap)
{
    const juce::ScopedLock lock (getStateLock());

    // With no starting point, `step` and `wrap` are ignored: the first of all presets is loaded
    // and the whole library becomes the navigation list. If there are no presets, nothing happens.
    if (currentPreset == nullptr || list.empty())
    {
        if (! tree.allPresets.empty())
        {
            loadPreset (tree.allPresets.front(), true, true);
            setNavigationList (&tree.allPresets);
        }

        return;
    }

    const auto current = std::ranges::find (list, currentPreset);
    const auto size = std::ssize (list);
    // A current preset that is not in this list leads to the first entry, whichever the direction.
    const auto next = current == list.end() ? 0 : (current - list.begin()) + step;

    // In a list of 5, stepping back from 0 gives -1, and (-1 + 5) % 5 = 4; stepping on from 4
    // gives 5, and 10 % 5 = 0. The size is added first because the remainder of a negative number
    // is negative. Without `wrap`, a step past either end does nothing.
    if (wrap || (next >= 0 && next < size))
        loadPreset (list[static_cast<size_t> ((next + size) % size)], true, true);
}

//==================================================================================================
int VerdantinePresetManager::getCurrentSlot() const
{
    const juce::ScopedLock lock (getStateLock());
    return slots->getActive();
}

bool VerdantinePresetManager::areSlotsEqual() const
{
    return slots->areEqual();
}

void VerdantinePresetManager::selectSlot (int slot)
{
    const juce::ScopedLock lock (getStateLock());

    if (slot == slots->getActive())
        return;

    // The sound as it is now is handed over, because edits since the last store exist only in the
    // processor. A void state leaves the sound alone, though the listeners are still told.
    if (const auto state = slots->switchFrom (owner.getProcessorState()); ! state.isVoid())
        owner.setProcessorState (state, true, false);

    notify (&Listener::slotStateChanged);
}

void VerdantinePresetManager::copySlot()
{
    // The active slot always stands for the sound as it is now.
    resetSlots();
}

void VerdantinePresetManager::resetSlots()
{
    const juce::ScopedLock lock (getStateLock());
    slots->storeInBoth (owner.getProcessorState());
    // Later parameter callbacks are measured against these values, so one that merely repeats them
    // is not taken for a change.
    heardValues->hearAll (owner.getAudioProcessor().getParameters());
    notify (&Listener::slotStateChanged);
}
