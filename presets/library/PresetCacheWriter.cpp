/*
 * Passes snapshots to a background thread through a single slot, in which a newer request replaces
 * one that has not begun. One mutex guards the slot and both flags, and one condition variable
 * wakes the thread as well as those waiting for it. The file is written with the mutex released,
 * so callers are not held up by the disk.
 */
#include "presets/library/PresetCacheWriter.h"

#include "presets/library/PresetCache.h"

#include <map>

std::shared_ptr<PresetCacheWriter> PresetCacheWriter::of (const juce::File& root)
{
    static std::mutex mutex;
    // Weak pointers keep the map from prolonging a writer's life; an expired entry is replaced
    // under the same lock.
    static std::map<juce::String, std::weak_ptr<PresetCacheWriter>> writers;

    const std::scoped_lock lock (mutex);
    auto& entry = writers[root.getFullPathName()];
    auto writer = entry.lock();

    if (writer == nullptr)
    {
        writer = std::make_shared<PresetCacheWriter> (root);
        entry = writer;
    }

    return writer;
}

PresetCacheWriter::PresetCacheWriter (juce::File presetRoot) : root (std::move (presetRoot))
{
    try
    {
        thread = std::thread ([this] { writeUntilStopped(); });
    }
    catch (const std::system_error&)
    {
        // A host that has run out of threads is better held up than brought down.
    }
}

PresetCacheWriter::~PresetCacheWriter()
{
    {
        const std::scoped_lock lock (mutex);
        // Set under the mutex, or the thread could miss the wake-up between testing its condition
        // and falling asleep.
        stopping = true;
    }

    changed.notify_all();

    if (thread.joinable())
        thread.join();
}

void PresetCacheWriter::write (LibrarySnapshot snapshot, std::function<void()> onFailure)
{
    Request request { std::move (snapshot), std::move (onFailure) };

    if (! thread.joinable())
    {
        carryOut (request);
        return;
    }

    {
        const std::scoped_lock lock (mutex);
        // The callback of a request replaced here is never called.
        pending = std::move (request);
    }

    changed.notify_all();
}

void PresetCacheWriter::waitUntilWritten()
{
    std::unique_lock lock (mutex);
    // The slot is emptied before the write begins, so an empty slot alone does not mean that the
    // file is ready.
    changed.wait (lock, [this] { return ! pending.has_value() && ! writing; });
}

void PresetCacheWriter::writeUntilStopped()
{
    std::unique_lock lock (mutex);

    for (;;)
    {
        changed.wait (lock, [this] { return pending.has_value() || stopping; });

        // Checked instead of `stopping`, so that a request still in the slot is written before the
        // thread ends.
        if (! pending.has_value())
            return;

        const auto request = std::move (*pending);
        pending.reset();
        writing = true;
        lock.unlock();

        carryOut (request);

        lock.lock();
        writing = false;
        changed.notify_all();
    }
}

void PresetCacheWriter::carryOut (const Request& request) const
{
    if (writePresetCache (root, request.snapshot).failed())
        request.onFailure();
}
