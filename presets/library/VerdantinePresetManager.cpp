// The manager's life, its messages, and the library that everything else derives from.

#include "presets/library/VerdantinePresetManager.h"

#include "presets/format/PresetPaths.h"
#include "presets/format/PresetReader.h"
#include "presets/library/BankList.h"
#include "presets/library/ComparisonSlots.h"
#include "presets/library/DefaultPresetFile.h"
#include "presets/library/Favourites.h"
#include "presets/library/FeaturedNames.h"
#include "presets/library/HeardValues.h"
#include "presets/library/LibraryWorker.h"
#include "presets/library/PresetCache.h"
#include "presets/library/PresetCacheWriter.h"

#include <algorithm>

namespace
{
// One poll every 50 ms.
constexpr int parameterPollsPerSecond = 20;

// Returns end() if no preset has this file. The search is linear.
PresetList::const_iterator findFile (const PresetList& presets, const juce::File& file)
{
    return std::ranges::find (presets, file, &Preset::getFile);
}

// The new record goes to the end of the list and does not take the old one's place.
void addOrReplace (PresetList& presets, const std::shared_ptr<Preset>& preset)
{
    if (const auto old = findFile (presets, preset->getFile()); old != presets.end())
        presets.erase (old);

    presets.push_back (preset);
}
} // namespace

VerdantinePresetManager::VerdantinePresetManager (
    PresetOwner& presetOwner,
    const Environment& environment,
    std::unique_ptr<Preset::Validator> validator,
    std::unique_ptr<Preset::Validator> legacyValidator,
    std::unique_ptr<Preset::Hasher> hasher)
    : owner (presetOwner),
      presetRoot (environment.getPresetRoot()),
      reader (std::make_unique<PresetReader> (
          std::move (validator), std::move (legacyValidator), std::move (hasher))),
      library (std::make_unique<PresetIndex>()),
      favourites (std::make_unique<Favourites> (presetRoot)),
      featured (std::make_unique<FeaturedNames>()),
      slots (std::make_unique<ComparisonSlots>()),
      heardValues (std::make_unique<HeardValues>()),
      worker (std::make_unique<LibraryWorker> (
          environment, *reader, static_cast<juce::ActionBroadcaster&> (*this))),
      cacheWriter (PresetCacheWriter::of (presetRoot))
{
    // Without its folder the library is merely empty.
    presetRoot.createDirectory();
    // The manager listens to its own broadcaster, which the worker was given. JUCE delivers action
    // messages on the message thread, so the worker's outcome is handled there and not on the
    // worker's thread.
    addActionListener (this);
}

VerdantinePresetManager::~VerdantinePresetManager()
{
    // The sources of callbacks are shut off first, so that none of them reaches a half-destroyed
    // object.
    stopTimer();
    cancelPendingUpdate();
    removeAllActionListeners();

    // Still null if initialise() was never called.
    if (watchedProcessor != nullptr)
        watchedProcessor->removeListener (this);

    // The worker was given the reader and this broadcaster by reference, so it has to end while
    // both still exist.
    worker.reset();
}

void VerdantinePresetManager::initialise()
{
    // The message thread may answer the worker before this thread has finished here.
    const juce::ScopedLock lock (getStateLock());

    defaultPreset = readDefaultPreset (presetRoot, *reader);
    // Must precede the cache: installing the cached library marks its rows from the favourites'
    // hashes.
    favourites->load();
    const auto cacheLoaded = loadCache();
    // The worker gets the cache's root hash, or nothing if no cache could be read. It starts after
    // loadCache(), which sets that hash.
    worker->startStartupJob (cacheLoaded ? std::optional (rootHash) : std::nullopt);
    resetSlots();

    watchedProcessor = &owner.getAudioProcessor();
    watchedProcessor->addListener (this);
    startTimerHz (parameterPollsPerSecond);
}

void VerdantinePresetManager::addListener (Listener* listener)
{
    const juce::ScopedLock lock (getStateLock());

    if (listener != nullptr)
        listeners.add (listener);
}

void VerdantinePresetManager::removeListener (Listener* listener)
{
    const juce::ScopedLock lock (getStateLock());

    if (listener != nullptr)
        listeners.remove (listener);
}

// Takes a pointer to the callback, so that one function serves every kind of notification. The
// lock is re-entrant: callers may hold it already, and a listener may call back into the manager.
void VerdantinePresetManager::notify (void (Listener::*callback) (VerdantinePresetManager&))
{
    const juce::ScopedLock lock (getStateLock());
    listeners.call ([this, callback] (Listener& listener) { (listener.*callback) (*this); });
}

juce::CriticalSection& VerdantinePresetManager::getStateLock() const
{
    return owner.getStateLock();
}

juce::File VerdantinePresetManager::getPresetRoot() const
{
    return presetRoot;
}

juce::File VerdantinePresetManager::getUserFolder() const
{
    return presetRoot.getChildFile (Bank::userName);
}

// A host may restore on its own thread faster than the message thread can take each restore in,
// and each costs a copy of the whole state. So requests only raise a flag, and at most one
// message is on its way for all of them.
void VerdantinePresetManager::requestRefreshPreset()
{
    // The flag is raised before the message is sent. The other way round, the message could run in
    // between, find nothing to do and leave the request waiting for the next one.
    refreshRequested.store (true);
    triggerAsyncUpdate();
}

void VerdantinePresetManager::requestResetSlots()
{
    resetRequested.store (true);
    triggerAsyncUpdate();
}

void VerdantinePresetManager::handleAsyncUpdate()
{
    // Held throughout, so that no restore comes between the two.
    const juce::ScopedLock lock (getStateLock());

    // Clearing the flag before the work means that a request arriving during it raises the flag
    // anew and is not lost.
    if (refreshRequested.exchange (false))
        loadPreset (nullptr, false, true);

    if (resetRequested.exchange (false))
        resetSlots();
}

void VerdantinePresetManager::actionListenerCallback (const juce::String& message)
{
    // Completed and skipped scans share one path, since finishScan() tells them apart by whether
    // the worker hands over a result.
    if (message == LibraryWorker::scanProgress)
        notify (&Listener::scanStateChanged);
    else if (message == LibraryWorker::scanCompleted || message == LibraryWorker::scanSkipped)
        finishScan();
}

//==================================================================================================
void VerdantinePresetManager::setLibrary (PresetList presets)
{
    installLibrary (std::move (presets), AfterMove::applyUnlessModified);
}

// A new index makes the old row numbers meaningless, so whatever is kept by row, such as
// favouriteRows and resultRows, must be renewed by libraryChanged() under the same lock.
void VerdantinePresetManager::installLibrary (PresetList presets, AfterMove afterMove)
{
    const juce::ScopedLock lock (getStateLock());
    library = std::make_unique<PresetIndex> (std::move (presets), presetRoot);
    libraryChanged (afterMove);
}

void VerdantinePresetManager::libraryChanged (AfterMove afterMove)
{
    // Comes first because the search and the tree both read these marks.
    favouriteRows = library->mark (favourites->getHashes());
    banks = listBanks (*library, presetRoot);

    // No listener may find rows of the previous library among the results.
    search();
    moveCurrentPresetIntoLibrary (afterMove);

    notify (&Listener::banksChanged);
    notify (&Listener::presetsChanged);
    // The tree places featured authors first, so their names are loaded before it is built.
    // applyFilter() comes last: it renews the tree's filtered list and leaves the results in the
    // chosen sort order.
    loadFeatured();
    rebuildTree();
    applyFilter();
}

void VerdantinePresetManager::moveCurrentPresetIntoLibrary (AfterMove afterMove)
{
    if (currentPreset == nullptr)
        return;

    // The preset is matched by its file, because a new library brings new record objects. If the
    // file is not listed, the current preset stays as it is.
    const auto row = library->rowOf (currentPreset->getFile());

    if (! row.has_value())
        return;

    const auto record = library->presets[*row];

    if (afterMove == AfterMove::applyUnlessModified && ! modified)
    {
        loadPreset (record, false, true);
    }
    else
    {
        // Only the record is exchanged. A sound that the user has changed, or that addAndLoad() is
        // about to replace, is not touched.
        currentPreset = record;
        notify (&Listener::currentPresetChanged);
    }
}

void VerdantinePresetManager::addAndLoad (const std::shared_ptr<Preset>& preset)
{
    const juce::ScopedLock lock (getStateLock());

    // The scan's result will replace the whole library, so finishScan() has to add this preset to
    // it again.
    if (worker->hasJob())
        addedDuringScan.push_back (preset);

    library->addOrReplace (preset, presetRoot);

    // Applying the outgoing preset on the way would let it be heard, and recorded by the host.
    libraryChanged (AfterMove::keepSound);
    loadPreset (preset, false, true);
    // The pointer leads into the tree, so it is taken only after libraryChanged() has rebuilt it.
    setNavigationList (&tree.userPresets);
    writeCache();
}

PresetList VerdantinePresetManager::getAllPresets() const
{
    const juce::ScopedLock lock (getStateLock());
    return library->presets;
}

std::vector<std::shared_ptr<PresetBank>> VerdantinePresetManager::getBanks() const
{
    const juce::ScopedLock lock (getStateLock());
    return banks;
}

juce::String VerdantinePresetManager::getBankName (const std::shared_ptr<Preset>& preset) const
{
    // Needs no lock, as it reads only the constant root and the preset's own path.
    return preset != nullptr ? bankNameOf (relativePathOf (preset->getFile(), presetRoot))
                             : juce::String();
}

//==================================================================================================
bool VerdantinePresetManager::loadCache()
{
    // Another manager of the same root may still have a write under way, and reading before its
    // end could miss that library.
    cacheWriter->waitUntilWritten();
    auto cached = readPresetCache (presetRoot);

    if (! cached.has_value())
        return false;

    setLibrary (std::move (cached->presets));
    setRootHash (cached->rootHash);
    return true;
}

void VerdantinePresetManager::setRootHash (juce::String hash)
{
    rootHash = std::move (hash);
    hashedPaths.reset();
}

// The failure callback captures a copy of the root and not `this`, since the write runs on another
// thread and the manager may be gone by then.
void VerdantinePresetManager::writeCache()
{
    // A library that still waits for its scan must not pass for the whole of it. A failed write
    // costs the next start a scan and nothing more.
    if (rootHash.isNotEmpty())
        cacheWriter->write ({ library->presets, rootHash }, [root = presetRoot]
                            { LibraryWorker::setCacheConfirmed (root, false); });
}

void VerdantinePresetManager::waitForCache()
{
    cacheWriter->waitUntilWritten();
}

void VerdantinePresetManager::rescan()
{
    const juce::ScopedLock lock (getStateLock());

    if (worker->hasJob())
        return;

    // With the hash empty, writeCache() does nothing, so a preset saved during the scan cannot put
    // a partial library into the cache.
    setRootHash ({});
    // An empty library has no row for the current preset, so that preset and its sound stay.
    setLibrary ({});
    worker->startScan();
    notify (&Listener::scanStateChanged);
}

void VerdantinePresetManager::finishScan()
{
    const juce::ScopedLock lock (getStateLock());

    auto found = worker->finish();
    // Taken and emptied in one step, so that the next scan starts with no leftovers.
    const auto added = std::exchange (addedDuringScan, {});
    notify (&Listener::scanStateChanged);

    if (! found.has_value())
    {
        // A preset saved during the check may have changed the folder after the worker looked at
        // it, so the cache is confirmed only if there was none.
        if (added.empty())
            worker->setCacheConfirmed (true);

        // A save meanwhile has learnt them already.
        if (! hashedPaths.has_value())
            hashedPaths = HashedPaths::ofPaths (worker->takeCheckedPaths(), rootHash);

        return;
    }

    // What was saved during the scan wins over what the scan read. If it found A and B, and B was
    // saved meanwhile, the library gets A and the newly saved B.
    for (const auto& preset : added)
        addOrReplace (found->presets, preset);

    // Must come before hashedPaths is assigned, because setRootHash() clears it.
    setRootHash (found->rootHash);
    hashedPaths = HashedPaths::ofPaths (std::move (found->hashedPaths), rootHash);
    setLibrary (std::move (found->presets));

    // A preset that could not be read may still be there, and so may its mark.
    if (found->isComplete)
        pruneFavourites();

    writeCache();
    saveFavourites();
}

bool VerdantinePresetManager::isStartupThreadRunning() const
{
    return worker->hasJob();
}

ScanStatus VerdantinePresetManager::getScanStatus() const
{
    return worker->getStatus();
}

FactorySyncResult VerdantinePresetManager::getLastSyncResult() const
{
    return worker->getLastSyncResult();
}
