#include "plugin/vst2/GuardedEffect.h"

#include "plugin/ModuleLock.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace
{
/** What the wrapper assumes of a host that announces no block length. */
constexpr int lengthWithoutAnnouncement = 1024;

/** The longest length that a first block prepares for when the host announced none. */
constexpr int longestUnannouncedLength = 8192;

constexpr int longestAnnouncedLength = 1 << 20;

/** Every instance in the process, found by its effect without a lock, in a table that is written
    under the module's lock only. Past its capacity, an instance goes without the guard. */
class Registry
{
public:
    bool add (GuardedEffect& guarded, const AEffect& effect) noexcept
    {
        for (auto index = startOf (&effect), probes = size_t { 0 }; probes < capacity; ++probes)
        {
            auto& slot = slots[index];

            // A slot that an instance left keeps its address, so that later ones probe past it.
            if (slot.effect.load (std::memory_order_acquire) == nullptr
                || slot.guarded.load (std::memory_order_acquire) == nullptr)
            {
                slot.guarded.store (&guarded, std::memory_order_relaxed);
                slot.effect.store (&effect, std::memory_order_release);
                return true;
            }

            index = (index + 1) % capacity;
        }

        return false;
    }

    void remove (const AEffect& effect) noexcept
    {
        if (const auto index = findIndex (&effect); index < capacity)
            slots[index].guarded.store (nullptr, std::memory_order_release);
    }

    GuardedEffect* find (const AEffect* effect) const noexcept
    {
        const auto index = findIndex (effect);
        return index < capacity ? slots[index].guarded.load (std::memory_order_acquire) : nullptr;
    }

private:
    static constexpr size_t capacity = 8192;

    struct Slot
    {
        std::atomic<const AEffect*> effect { nullptr };
        std::atomic<GuardedEffect*> guarded { nullptr };
    };

    static size_t startOf (const AEffect* effect) noexcept
    {
        return std::hash<const AEffect*>() (effect) % capacity;
    }

    /** The slot of a guarded effect, or `capacity` when it has none. */
    size_t findIndex (const AEffect* effect) const noexcept
    {
        for (auto index = startOf (effect), probes = size_t { 0 }; probes < capacity; ++probes)
        {
            const auto* found = slots[index].effect.load (std::memory_order_acquire);

            if (found == nullptr)
                return capacity;

            if (found == effect && slots[index].guarded.load (std::memory_order_acquire) != nullptr)
                return index;

            index = (index + 1) % capacity;
        }

        return capacity;
    }

    std::array<Slot, capacity> slots;
};

Registry& getRegistry()
{
    static Registry registry;
    return registry;
}

/** The host of the instance that this thread is opening, until its guard knows it. */
thread_local audioMasterCallback hostBeingOpened = nullptr;

/** The first host's callback, for an instance that goes without a guard. */
std::atomic<audioMasterCallback> firstHost { nullptr };

/** The effect whose chunk the host is restoring on this thread, if any. */
thread_local const AEffect* effectBeingRestored = nullptr;

bool tellsOfAnEdit (int opcode)
{
    return opcode == audioMasterAutomate || opcode == audioMasterBeginEdit
           || opcode == audioMasterEndEdit;
}

/** Whether the wrapper reads what the call changes when it resumes or processes. */
bool changesProcessing (int opcode)
{
    return opcode == effSetSampleRate || opcode == effSetBlockSize
           || opcode == effSetProcessPrecision || opcode == effSetSpeakerArrangement;
}

/** Whether the wrapper could be given these outputs as they are: each one a buffer of its own,
    and none another channel's input, which the wrapper would overwrite before reading it. */
template <typename Sample>
bool areSeparate (Sample* const* inputs, int inputCount, Sample* const* outputs, int outputCount)
{
    for (int output = 0; output < outputCount; ++output)
    {
        if (outputs[output] == nullptr)
            return false;

        for (int other = 0; other < output; ++other)
            if (outputs[other] == outputs[output])
                return false;

        for (int input = 0; input < inputCount; ++input)
            if (input != output && inputs[input] == outputs[output])
                return false;
    }

    return true;
}
} // namespace

GuardedEffect::GuardedEffect (AEffect& effectToGuard, audioMasterCallback hostToTell)
    : effect (effectToGuard),
      host (hostToTell),
      wrappedDispatch (effectToGuard.dispatcher),
      wrappedFloat (effectToGuard.processReplacing),
      wrappedDouble (effectToGuard.processDoubleReplacing)
{
}

AEffect* GuardedEffect::open (AEffect* (*openWrapper) (audioMasterCallback),
                              audioMasterCallback host)
{
    auto* first = static_cast<audioMasterCallback> (nullptr);
    firstHost.compare_exchange_strong (first, host);

    const auto opening = std::exchange (hostBeingOpened, host);
    auto* effect = openWrapper (tellHost);
    hostBeingOpened = opening;

    if (effect != nullptr)
        attach (*effect, host);

    return effect;
}

VstIntPtr GuardedEffect::tellHost (
    AEffect* effect, int opcode, int index, VstIntPtr value, void* pointer, float number)
{
    // The thread's own variables are looked at only where they may count: the first look on a
    // thread may allocate them, and the audio thread asks the host for the time at every block.
    if (tellsOfAnEdit (opcode) && effect != nullptr && effect == effectBeingRestored)
        return 0;

    const auto* guarded = effect != nullptr ? find (effect) : nullptr;
    const auto tell = guarded != nullptr && guarded->host != nullptr ? guarded->host
                      : hostBeingOpened != nullptr                   ? hostBeingOpened
                                                                     : firstHost.load();

    return tell != nullptr ? tell (effect, opcode, index, value, pointer, number) : 0;
}

void GuardedEffect::attach (AEffect& effect, audioMasterCallback host)
{
    auto guarded = std::unique_ptr<GuardedEffect> (new GuardedEffect (effect, host));

    if (guarded->wrappedDispatch == nullptr || guarded->wrappedFloat == nullptr
        || ! getRegistry().add (*guarded, effect))
        return;

    effect.dispatcher = dispatch;
    effect.processReplacing = processFloat;

    if (guarded->wrappedDouble != nullptr)
        effect.processDoubleReplacing = processDouble;

    // Deleted when the host closes the effect.
    static_cast<void> (guarded.release());
}

GuardedEffect* GuardedEffect::find (const AEffect* effect) noexcept
{
    return getRegistry().find (effect);
}

VstIntPtr GuardedEffect::dispatch (
    AEffect* effect, int opcode, int index, VstIntPtr value, void* pointer, float number)
{
    auto* guarded = find (effect);

    if (guarded == nullptr)
        return 0;

    if (opcode == effMainsChanged)
        return guarded->resumeOrSuspend (value != 0);

    // A host should make these calls while suspended; one that does not may meet a process call
    // that resumes for a host that never did.
    if (changesProcessing (opcode))
    {
        const ProcessingGate::Hold hold (guarded->gate);

        // Made from within a process call, as from a callback: the wrapper and the processor are
        // in the middle of a block, with what they were prepared for.
        if (hold.isWithinProcessCall())
            return 0;

        if (opcode == effSetBlockSize)
            guarded->announcedLength =
                static_cast<int> (std::clamp<VstIntPtr> (value, 0, longestAnnouncedLength));

        return guarded->wrappedDispatch (effect, opcode, index, value, pointer, number);
    }

    if (opcode == effSetChunk)
    {
        const auto restoring = std::exchange (effectBeingRestored, effect);
        const auto result =
            guarded->wrappedDispatch (effect, opcode, index, value, pointer, number);
        effectBeingRestored = restoring;
        return result;
    }

    if (opcode != effClose)
        return guarded->wrappedDispatch (effect, opcode, index, value, pointer, number);

    // The last instance to close shuts the framework down.
    const std::scoped_lock lock (getModuleLock());
    const auto dispatchToWrapper = guarded->wrappedDispatch;
    const auto result = dispatchToWrapper (effect, opcode, index, value, pointer, number);

    // The wrapper has deleted the effect.
    getRegistry().remove (*effect);
    delete guarded;
    return result;
}

VstIntPtr GuardedEffect::resumeOrSuspend (bool resume)
{
    const ProcessingGate::Hold hold (gate);

    if (hold.isWithinProcessCall())
    {
        suspendDeferred = suspendDeferred || ! resume;
        resumeDeferred = resume;
        return 0;
    }

    if (resume)
    {
        resumedByHost = true;
        return start (lengthWithoutAnnouncement);
    }

    return suspend();
}

VstIntPtr GuardedEffect::suspend()
{
    running = false;
    return wrappedDispatch (&effect, effMainsChanged, 0, 0, nullptr, 0.0f);
}

void GuardedEffect::carryOutDeferredChanges()
{
    // A change asked for while these are carried out waits for the end of the next process call.
    const auto suspending = std::exchange (suspendDeferred, false);
    const auto resuming = std::exchange (resumeDeferred, false);

    if (suspending)
        suspend();

    if (resuming)
    {
        resumedByHost = true;
        start (lengthWithoutAnnouncement);
    }
}

VstIntPtr GuardedEffect::start (int unannouncedLength)
{
    const auto announced = announcedLength.load();
    const auto length = announced > 0 ? announced : unannouncedLength;
    preparedLength = length;

    const auto prepareScratch = [&] (auto& scratch)
    {
        const auto inputs = static_cast<size_t> (std::max (effect.numInputs, 0));
        const auto outputs = static_cast<size_t> (std::max (effect.numOutputs, 0));

        // One channel for each output, and a silent one for an input that the host leaves out.
        scratch.samples.assign ((outputs + 1) * static_cast<size_t> (length), 0);
        scratch.inputs.resize (inputs);
        scratch.outputs.resize (outputs);
    };

    prepareScratch (floats);
    prepareScratch (doubles);

    // The wrapper prepares the processor for the length that it was last told.
    if (length != announced)
        wrappedDispatch (&effect, effSetBlockSize, 0, length, nullptr, 0.0f);

    const auto result = wrappedDispatch (&effect, effMainsChanged, 0, 1, nullptr, 0.0f);
    running = true;
    return result;
}

void GuardedEffect::processFloat (AEffect* effect, float** inputs, float** outputs, int frames)
{
    if (auto* guarded = find (effect))
        guarded->process (guarded->wrappedFloat, guarded->floats, inputs, outputs, frames);
}

void GuardedEffect::processDouble (AEffect* effect, double** inputs, double** outputs, int frames)
{
    if (auto* guarded = find (effect))
        guarded->process (guarded->wrappedDouble, guarded->doubles, inputs, outputs, frames);
}

template <typename Sample>
void GuardedEffect::process (void (*wrapped) (AEffect*, Sample**, Sample**, int),
                             Scratch<Sample>& scratch,
                             Sample** inputs,
                             Sample** outputs,
                             int frames) noexcept
{
    if (frames <= 0 || (effect.numInputs > 0 && inputs == nullptr)
        || (effect.numOutputs > 0 && outputs == nullptr))
        return;

    const ProcessingGate::Entry entry (gate);

    // The main thread is suspending or resuming the wrapper.
    if (! entry.isInside())
        return passThrough (inputs, outputs, frames);

    processEntered (wrapped, scratch, inputs, outputs, frames);
    carryOutDeferredChanges();
}

template <typename Sample>
void GuardedEffect::processEntered (void (*wrapped) (AEffect*, Sample**, Sample**, int),
                                    Scratch<Sample>& scratch,
                                    Sample** inputs,
                                    Sample** outputs,
                                    int frames) noexcept
{
    const auto inputCount = effect.numInputs;
    const auto outputCount = effect.numOutputs;

    // A host that never resumed gives no other moment to resume in, and the wrapper took this one.
    if (! running && ! resumedByHost)
        start (std::clamp (frames, lengthWithoutAnnouncement, longestUnannouncedLength));

    const auto pieceLength = preparedLength;

    if (! running || std::cmp_not_equal (scratch.inputs.size(), inputCount)
        || std::cmp_not_equal (scratch.outputs.size(), outputCount))
        return passThrough (inputs, outputs, frames);

    const auto separate = areSeparate (inputs, inputCount, outputs, outputCount);
    const auto length = static_cast<size_t> (preparedLength);
    auto* silence = scratch.samples.data() + static_cast<size_t> (outputCount) * length;

    for (int start = 0; start < frames; start += pieceLength)
    {
        const auto piece = std::min (pieceLength, frames - start);

        for (int channel = 0; channel < inputCount; ++channel)
            scratch.inputs[static_cast<size_t> (channel)] =
                inputs[channel] != nullptr ? inputs[channel] + start : silence;

        for (int channel = 0; channel < outputCount; ++channel)
            scratch.outputs[static_cast<size_t> (channel)] =
                separate ? outputs[channel] + start
                         : scratch.samples.data() + static_cast<size_t> (channel) * length;

        wrapped (&effect, scratch.inputs.data(), scratch.outputs.data(), piece);

        // Where outputs share a buffer, the last of them is what the host gets.
        if (! separate)
            for (int channel = 0; channel < outputCount; ++channel)
                if (outputs[channel] != nullptr)
                    std::memcpy (outputs[channel] + start,
                                 scratch.outputs[static_cast<size_t> (channel)],
                                 static_cast<size_t> (piece) * sizeof (Sample));
    }
}

template <typename Sample>
void GuardedEffect::passThrough (Sample** inputs, Sample** outputs, int frames) const noexcept
{
    const auto bytes = static_cast<size_t> (frames) * sizeof (Sample);

    for (int channel = 0; channel < effect.numOutputs; ++channel)
    {
        if (outputs[channel] == nullptr)
            continue;

        if (channel < effect.numInputs && inputs[channel] != nullptr)
            std::memmove (outputs[channel], inputs[channel], bytes);
        else
            std::memset (outputs[channel], 0, bytes);
    }
}
