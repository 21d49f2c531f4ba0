#pragma once

#include "presets/PresetOwner.h"
#include "presets/format/Preset.h"
#include "presets/library/HashedPaths.h"
#include "presets/library/PresetBank.h"
#include "presets/library/PresetFilter.h"
#include "presets/library/PresetTree.h"
#include "presets/library/ScanStatus.h"
#include "presets/library/SortOrder.h"

#include <atomic>

struct Environment;
struct FactorySyncResult;
struct PresetIndex;
class ComparisonSlots;
class Favourites;
class FeaturedNames;
class HeardValues;
class LibraryWorker;
class PresetCacheWriter;
class PresetReader;

/** One processor's preset library: its lists, its filter, the current preset and the A/B slots.

    The processor's state lock guards all of it. Every function takes that lock itself and hands
    out copies, except getPresetTree() and getNavigationList(), whose results are valid only while
    the caller holds it. Functions that scan or write files belong to the message thread, the
    others to any thread but the audio thread.
*/
class VerdantinePresetManager final : private juce::AudioProcessorListener,
                                      private juce::ActionBroadcaster,
                                      private juce::ActionListener,
                                      private juce::AsyncUpdater,
                                      private juce::Timer
{
public:
    using Bank = PresetBank;

    /** The category that a preset is saved with unless the user picks another. */
    static constexpr const char* genericCategory = "Generic";

    /** In the settings file. */
    static constexpr const char* lastSavedAuthorKey = "last_saved_preset_author";

    /** Called with the state lock held, on the thread that caused the change. That is the message
        thread, except for filteredPresetsChanged() while the host restores a state. */
    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void filteredPresetsChanged (VerdantinePresetManager&) {}

        /** The library or the favourites have changed. */
        virtual void presetsChanged (VerdantinePresetManager&) {}

        virtual void featuredChanged (VerdantinePresetManager&) {}
        virtual void currentPresetChanged (VerdantinePresetManager&) {}
        virtual void navigationListChanged (VerdantinePresetManager&) {}
        virtual void presetModifiedChanged (VerdantinePresetManager&) {}
        virtual void slotStateChanged (VerdantinePresetManager&) {}
        virtual void banksChanged (VerdantinePresetManager&) {}
        virtual void scanStateChanged (VerdantinePresetManager&) {}
    };

    /** Creates the preset root. Reads no file, starts no thread and does not call the owner. */
    VerdantinePresetManager (PresetOwner&,
                             const Environment&,
                             std::unique_ptr<Preset::Validator> validator,
                             std::unique_ptr<Preset::Validator> legacyValidator,
                             std::unique_ptr<Preset::Hasher>);

    /** Cancels the worker and waits for it. Calls nothing of PresetOwner. */
    ~VerdantinePresetManager() override;

    /** Reads the default preset, the favourites and the cache, and starts the worker. Call it
        once, as soon as the owner can answer. */
    void initialise();

    void addListener (Listener*);
    void removeListener (Listener*);

    [[nodiscard]] juce::CriticalSection& getStateLock() const;
    [[nodiscard]] juce::File getPresetRoot() const;
    [[nodiscard]] juce::File getUserFolder() const;

    //==============================================================================================
    // The library

    /** If the list has a record for the current preset's file, that becomes the current preset,
        and is applied unless the user has changed the sound. */
    void setLibrary (PresetList);

    [[nodiscard]] PresetList getAllPresets() const;
    [[nodiscard]] std::vector<std::shared_ptr<Bank>> getBanks() const;

    /** Empty for a preset that lies directly in the root. */
    [[nodiscard]] juce::String getBankName (const std::shared_ptr<Preset>&) const;

    [[nodiscard]] const PresetTree& getPresetTree() const { return tree; }

    /** Empties the library and reads every file again. Does nothing while the worker exists. */
    void rescan();

    /** Returns once the cache file holds the library as this instance, or another of the same
        root, last wrote it. The file is written on a thread of its own. */
    void waitForCache();

    /** True from the start of a scan or of the start-up job until its outcome has been handled. */
    [[nodiscard]] bool isStartupThreadRunning() const;

    [[nodiscard]] ScanStatus getScanStatus() const;
    [[nodiscard]] FactorySyncResult getLastSyncResult() const;

    //==============================================================================================
    // The current preset

    /** With no preset, the sound stays as it is and none is current. */
    void loadPreset (std::shared_ptr<Preset>, bool rememberAuthor, bool keepSettings);

    [[nodiscard]] std::shared_ptr<Preset> getCurrentPreset() const;

    /** Lets go of the current preset, later, on the message thread. However many requests arrive
        before it runs, it lets go once. */
    void requestRefreshPreset();

    /** The name that the host's state carried; it is shown while no preset is current. */
    void setCurrentPresetName (const juce::String&);
    [[nodiscard]] juce::String getCurrentPresetName() const;
    [[nodiscard]] bool hasCurrentPresetName() const;

    [[nodiscard]] bool isPresetModified() const;
    void markRandomised();
    [[nodiscard]] bool isRandomised() const;

    /** The list of the tree that previous and next walk. Null if none was chosen, or if its group
        has vanished since. */
    [[nodiscard]] const PresetList* getNavigationList() const;
    void setNavigationList (const PresetList*);

    void loadPreviousPreset (const PresetList&, bool wrap);
    void loadNextPreset (const PresetList&, bool wrap);

    //==============================================================================================
    // The A/B slots: 0 is A and 1 is B

    [[nodiscard]] int getCurrentSlot() const;
    [[nodiscard]] bool areSlotsEqual() const;
    void selectSlot (int slot);
    void copySlot();

    /** Both slots take the sound as it is, and from here on only a value that moves changes it. */
    void resetSlots();

    /** Resets the slots later, on the message thread, once for all requests made till then. */
    void requestResetSlots();

    //==============================================================================================
    // Saving. A failure changes nothing, and its message is written for the user.

    /** Saves the processor's sound, with the extension ".vtn", and makes it the current preset. */
    [[nodiscard]] juce::Result savePreset (const juce::File&,
                                           const juce::String& author,
                                           const juce::URL& authorUrl,
                                           const juce::String& category,
                                           const juce::String& subcategory,
                                           const juce::StringArray& tags,
                                           const juce::String& description,
                                           bool favourite);

    /** Copies the file into the user's bank under a free name and loads it. The copy of a file
        that proves to be no preset stays there, unlisted. */
    [[nodiscard]] juce::Result importPreset (const juce::File& source);

    [[nodiscard]] juce::Result saveDefaultPreset (const juce::var& processorState,
                                                  const juce::var& midiMappings);

    /** Applies the default preset, if there is one, with its settings, and resets the slots. The
        owner calls it once its parameters exist: the sound that it begins with. */
    void loadDefaultPreset();

    /** Also true when there is neither a current nor a default preset. */
    [[nodiscard]] bool isDefaultPresetCurrent() const;

    //==============================================================================================
    // Favourites and featured authors

    [[nodiscard]] bool isFavourite (const std::shared_ptr<Preset>&) const;

    /** Toggles the mark. It reaches the file with the next saveFavourites(). */
    void setFavourite (const juce::String& hash, bool refilter);

    /** Merges this instance's changes into the file. After a failure the next call tries again. */
    void saveFavourites();

    [[nodiscard]] bool isFeatured (const juce::String& name) const;

    //==============================================================================================
    // Filtering and sorting

    [[nodiscard]] PresetFilter getFilter() const;
    [[nodiscard]] bool isFilterEmpty() const;
    void clearFilter (bool clearPhrase, bool clearPrefix);
    void setSearchPhrase (const juce::String&);
    void setCategoryFilter (const juce::String&);
    void setAuthorFilter (const juce::String&);
    void setTagsFilter (const juce::StringArray&);

    /** Null, or a bank that is not one of getBanks(), selects all banks. */
    void selectBank (const std::shared_ptr<Bank>&);
    [[nodiscard]] std::shared_ptr<Bank> getSelectedBank() const;

    void restoreFilterFromProperties();
    void saveFilterToProperties();

    /** Recomputes the results, the facets and the tree's list of filtered presets. */
    void applyFilter();

    [[nodiscard]] PresetList getFilteredPresets() const;
    [[nodiscard]] std::vector<FilterFacet> getCategories (bool withGeneric) const;
    [[nodiscard]] std::vector<FilterFacet> getAuthors() const;
    [[nodiscard]] std::vector<FilterFacet> getTags() const;

    void setSortOrder (SortColumn, bool descending);
    void setSortFlag (bool favouritesFirst);
    [[nodiscard]] SortColumn getSortColumn() const;
    [[nodiscard]] bool isSortDescending() const;
    [[nodiscard]] bool getSortFlag() const;

private:
    enum class AfterMove
    {
        applyUnlessModified,
        keepSound
    };

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override;
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void actionListenerCallback (const juce::String& message) override;
    void handleAsyncUpdate() override;
    void timerCallback() override;
    void notify (void (Listener::*callback) (VerdantinePresetManager&));

    void installLibrary (PresetList, AfterMove);
    void libraryChanged (AfterMove);
    void moveCurrentPresetIntoLibrary (AfterMove);
    void addAndLoad (const std::shared_ptr<Preset>&);
    void setRootHash (juce::String);
    void learnHashedPaths();
    [[nodiscard]] bool loadCache();
    void writeCache();
    void loadFeatured();
    void pruneFavourites();
    void favouritesChanged();
    void finishScan();

    void clearModified();
    void loadNeighbour (const PresetList&, int step, bool wrap);

    void setFilterName (juce::String& field, const juce::String& name);
    void filterChanged();
    void search();
    void sortResults();
    void rebuildTree();

    PresetOwner& owner;
    juce::AudioProcessor* watchedProcessor = nullptr;
    const juce::File presetRoot;
    const std::unique_ptr<const PresetReader> reader;

    std::unique_ptr<PresetIndex> library;
    std::vector<std::shared_ptr<Bank>> banks;
    const std::unique_ptr<Favourites> favourites;
    std::vector<bool> favouriteRows;
    const std::unique_ptr<FeaturedNames> featured;

    /** Of the folder tree that the library reflects; empty while it reflects none. */
    juce::String rootHash;

    /** What rootHash covers, once a save has needed it. Forgotten whenever rootHash is replaced. */
    std::optional<HashedPaths> hashedPaths;

    /** The running scan may have passed these files before they were written. */
    PresetList addedDuringScan;

    PresetFilter filter;
    SortOrder sortOrder;
    std::vector<size_t> resultRows;
    std::vector<FilterFacet> categoryFacets, authorFacets, tagFacets;
    PresetTree tree;
    std::optional<PresetTree::Location> navigationList;

    std::shared_ptr<Preset> defaultPreset, currentPreset;
    juce::String currentPresetName;
    bool randomised = false;
    const std::unique_ptr<ComparisonSlots> slots;

    // The audio thread writes these, and a timer passes the changes on.
    const std::unique_ptr<HeardValues> heardValues;
    std::atomic<bool> refreshRequested { false };
    std::atomic<bool> resetRequested { false };
    std::atomic<bool> modified { false };
    std::atomic<int> unreportedChanges { 0 };

    juce::ListenerList<Listener> listeners;
    std::unique_ptr<LibraryWorker> worker;
    const std::shared_ptr<PresetCacheWriter> cacheWriter;

    JUCE_DECLARE_NON_COPYABLE (VerdantinePresetManager)
};
