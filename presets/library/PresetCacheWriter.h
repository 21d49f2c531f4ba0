#pragma once

#include "presets/library/LibrarySnapshot.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

/** Writes the cache of one preset root on a thread of its own, so that a save costs the message
    thread no more than a copy of the list. The file's bytes are those that writePresetCache()
    gives.

    Every library of one root in a process shares one writer, so that the writes land in the order
    in which they were asked for, and a start reads what the last of them wrote. A write that has
    not begun when another is asked for is left out: the later one holds all that matters. Any
    thread may call it.
*/
class PresetCacheWriter
{
public:
    /** The root's writer, which lives as long as anybody holds it. */
    [[nodiscard]] static std::shared_ptr<PresetCacheWriter> of (const juce::File& root);

    explicit PresetCacheWriter (juce::File root);

    /** Finishes the write that was asked for last. */
    ~PresetCacheWriter();

    /** `onFailure` is called on the writer's thread if the file could not be replaced. */
    void write (LibrarySnapshot, std::function<void()> onFailure);

    /** Returns once the file holds what was asked for last. */
    void waitUntilWritten();

private:
    struct Request
    {
        LibrarySnapshot snapshot;
        std::function<void()> onFailure;
    };

    void writeUntilStopped();
    void carryOut (const Request&) const;

    const juce::File root;

    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Request> pending;
    bool writing = false;
    bool stopping = false;

    /** Without a thread of its own, the writer writes on the caller's. */
    std::thread thread;

    JUCE_DECLARE_NON_COPYABLE (PresetCacheWriter)
};
