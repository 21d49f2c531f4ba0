// What the user keeps: saved and imported presets, the default preset and the favourites.

#include "presets/format/PresetPaths.h"
#include "presets/format/PresetReader.h"
#include "presets/library/DefaultPresetFile.h"
#include "presets/library/Favourites.h"
#include "presets/library/FeaturedNames.h"
#include "presets/library/HashedPaths.h"
#include "presets/library/LibraryWorker.h"
#include "presets/library/VerdantinePresetManager.h"
#include "support/AtomicFile.h"
#include "support/ShortenedText.h"
#include "support/StateKeys.h"

namespace
{
constexpr const char* noStateToSave = "The plug-in has no state to save.";

/** What could not be kept and where, in the user's words, and then the system's reason: `The preset
   "Pad" could not be saved in /home/ada/Presets/User:` and below it `Operation not permitted.` */
juce::Result
explain (const juce::String& whatFailed, const juce::File& folder, const juce::Result& failure)
{
    auto reason = failure.getErrorMessage().trim();

    if (! reason.endsWithChar ('.'))
        reason << '.';

    return juce::Result::fail (whatFailed + " " + shortenedPath (folder) + ":\n" + reason);
}

juce::String quoted (const juce::String& name)
{
    return "\"" + shortenedName (name) + "\"";
}
} // namespace

juce::Result VerdantinePresetManager::savePreset (const juce::File& file,
                                                  const juce::String& author,
                                                  const juce::URL& authorUrl,
                                                  const juce::String& category,
                                                  const juce::String& subcategory,
                                                  const juce::StringArray& tags,
                                                  const juce::String& description,
                                                  bool favourite)
{
    const auto state = owner.getProcessorState();

    if (! state.hasProperty (keys::pluginId))
        return juce::Result::fail (noStateToSave);

    const auto preset =
        Preset::create (file, state[keys::pluginId].toString(),
                        { author, authorUrl, category, subcategory, tags, description }, state,
                        reader->getHasher(), false);

    learnHashedPaths();

    if (auto written = preset->save (state, owner.getMidiMappings()); written.failed())
        return explain ("The preset " + quoted (preset->getName()) + " could not be saved in",
                        file.getParentDirectory(), written);

    const juce::ScopedLock lock (getStateLock());

    // Nothing here sees files that come or go behind this library's back, so later instances in
    // this process look at the folder again before they trust the cache.
    worker->setCacheConfirmed (false);

    if (hashedPaths.has_value())
        rootHash = hashedPaths->add (preset->getFile(), presetRoot);

    if (favourite)
    {
        favourites->add (preset->getHash());
        favouritesChanged();
    }

    owner.getSettingsFile().setValue (lastSavedAuthorKey, author);
    clearModified();
    addAndLoad (preset);
    return juce::Result::ok();
}

void VerdantinePresetManager::learnHashedPaths()
{
    const juce::ScopedLock lock (getStateLock());

    // No list of paths has an empty hash.
    if (hashedPaths.has_value() || rootHash.isEmpty())
        return;

    // Only files that are no presets make the library's paths fall short of the hash's. Then the
    // folder itself tells, unless files have come or gone behind this library's back, or could not
    // be opened: a hash that took the new file into account would then hide them from every later
    // start.
    hashedPaths = HashedPaths::ofLibrary (library->presets, presetRoot, rootHash);

    if (! hashedPaths.has_value())
        hashedPaths = HashedPaths::ofFolder (presetRoot, rootHash);
}

juce::Result VerdantinePresetManager::importPreset (const juce::File& source)
{
    if (! source.existsAsFile())
        return juce::Result::fail ("Could not find " + shortenedPath (source));

    const auto cannotImport =
        "The preset " + quoted (source.getFileName()) + " could not be copied into";

    if (auto created = getUserFolder().createDirectory(); created.failed())
        return explain (cannotImport, getUserFolder(), created);

    const auto copy = findFreeName (getUserFolder(), source);

    if (auto copied = copyAtomically (source, copy, Preset::maximumFileSize); copied.failed())
        return explain (cannotImport, getUserFolder(), copied);

    const auto [preset, refusal] = reader->readEitherFormat (copy, false);

    // The name was free, so the copy is the only file that it can be.
    if (preset == nullptr)
    {
        copy.deleteFile();
        return juce::Result::fail ("Could not import " + shortenedName (source.getFileName()) + ": "
                                   + refusal);
    }

    // The root hash stays behind, so that the next start looks at the folder again.
    worker->setCacheConfirmed (false);
    addAndLoad (preset);
    return juce::Result::ok();
}

juce::Result VerdantinePresetManager::saveDefaultPreset (const juce::var& processorState,
                                                         const juce::var& midiMappings)
{
    if (! processorState.hasProperty (keys::pluginId))
        return juce::Result::fail (noStateToSave);

    const auto file = getDefaultPresetFile (presetRoot);
    const auto folder = file.getParentDirectory();

    if (folder.existsAsFile())
        folder.deleteFile();

    constexpr const char* cannotSave = "The default preset could not be saved in";

    if (auto created = folder.createDirectory(); created.failed())
        return explain (cannotSave, folder, created);

    auto preset = Preset::create (file, processorState[keys::pluginId].toString(), {},
                                  processorState, reader->getHasher(), true);

    if (auto written = preset->save (processorState, midiMappings); written.failed())
        return explain (cannotSave, folder, written);

    removeOlderDefaults (presetRoot);

    const juce::ScopedLock lock (getStateLock());
    defaultPreset = std::move (preset);
    return juce::Result::ok();
}

//==================================================================================================
bool VerdantinePresetManager::isFavourite (const std::shared_ptr<Preset>& preset) const
{
    const juce::ScopedLock lock (getStateLock());
    return preset != nullptr && favourites->getHashes().contains (preset->getHash());
}

void VerdantinePresetManager::setFavourite (const juce::String& hash, bool refilter)
{
    const juce::ScopedLock lock (getStateLock());
    favourites->toggle (hash);
    favouritesChanged();
    rebuildTree();

    if (refilter)
        applyFilter();
}

void VerdantinePresetManager::favouritesChanged()
{
    favouriteRows = library->mark (favourites->getHashes());
    notify (&Listener::presetsChanged);
}

void VerdantinePresetManager::saveFavourites()
{
    const juce::ScopedLock lock (getStateLock());
    juce::ignoreUnused (favourites->save());
}

void VerdantinePresetManager::pruneFavourites()
{
    favourites->prune (*library);
    favouritesChanged();
}

void VerdantinePresetManager::loadFeatured()
{
    *featured = FeaturedNames::readFrom (presetRoot);
    notify (&Listener::featuredChanged);
}

bool VerdantinePresetManager::isFeatured (const juce::String& name) const
{
    const juce::ScopedLock lock (getStateLock());
    return featured->contains (name);
}
