#pragma once

#include "presets/library/VerdantinePresetManager.h"

#include <atomic>
#include <functional>

/** Collects what the preset manager reports, from any thread, and passes it on later, all at once,
    on the message thread. While it is paused, as it is to begin with, it only collects.
*/
class LibraryChanges final : private VerdantinePresetManager::Listener, private juce::AsyncUpdater
{
public:
    /** The bits of a set of changes. */
    static constexpr unsigned results = 1u << 0;
    static constexpr unsigned favourites = 1u << 1;
    static constexpr unsigned currentPreset = 1u << 2;
    static constexpr unsigned presetDetails = 1u << 3;
    static constexpr unsigned scanState = 1u << 4;

    /** The first set includes the results, since the receiver has yet to see any. */
    LibraryChanges (VerdantinePresetManager&, std::function<void (unsigned changes)> receiver);
    ~LibraryChanges() override;

    /** Passes on at once what has been collected. */
    void resume();
    void pause() noexcept { paused = true; }

private:
    void filteredPresetsChanged (VerdantinePresetManager&) override { note (results); }
    void presetsChanged (VerdantinePresetManager&) override { note (favourites); }
    void featuredChanged (VerdantinePresetManager&) override { note (presetDetails); }
    void currentPresetChanged (VerdantinePresetManager&) override { note (currentPreset); }
    void presetModifiedChanged (VerdantinePresetManager&) override { note (presetDetails); }
    void scanStateChanged (VerdantinePresetManager&) override { note (scanState); }

    void note (unsigned change);
    void handleAsyncUpdate() override;

    VerdantinePresetManager& manager;
    std::function<void (unsigned)> passOn;
    std::atomic<unsigned> collected { results };
    bool paused = true;
};
