/*
 * Runs a real preset manager on a temporary preset root, with a fake processor, a gate for its
 * worker thread and a record of its callbacks. A test writes preset files through LibraryFixture,
 * calls start() for an Instance, acts on the manager and compares what heard() returns. Between
 * holdWorker() and releaseWorker() the scan stands still, so a test can act in the middle of it.
 * The waits run the message loop, so they belong on the message thread.
 */
#pragma once

#include "presets/library/VerdantinePresetManager.h"
#include "tests/helpers/FakePresetOwner.h"
#include "tests/helpers/MessageLoop.h"
#include "tests/helpers/PresetLibraryGenerator.h"
#include "tests/helpers/Printers.h"
#include "tests/helpers/TemporaryFolder.h"
#include "tests/presets/library/PresetNames.h"

#include <gtest/gtest.h>

/** Counts the preset files that the worker reads, and can hold it up at the next one. */
struct ScanGate
{
    /* The event is reset by hand, so once signalled it lets every file through until holdWorker()
       closes it. It starts open, and a worker that nobody holds never waits. */
    ScanGate() { open.signal(); }

    /* Atomic because the worker counts while the test's thread reads. */
    std::atomic<int> filesRead { 0 };
    juce::WaitableEvent open { true };
};

/** A processor with its preset manager, and a record of what the manager's listeners hear. */
class Instance : private VerdantinePresetManager::Listener
{
public:
    explicit Instance (const Environment& environment)
        : manager (owner,
                   environment,
                   std::make_unique<GatedValidator> (gate),
                   std::make_unique<Preset::IdValidator> ("pl7x"),
                   std::make_unique<Preset::XxHasher>())
    {
        manager.addListener (this);
    }

    /* Opens the gate before the members are destroyed, as a worker held there could otherwise
       never end. */
    ~Instance() override { gate.open.signal(); }

    /** Also until the cache holds what the worker's outcome led to. */
    void waitForWorker()
    {
        ASSERT_TRUE (pumpUntil ([this] { return ! manager.isStartupThreadRunning(); }));
        manager.waitForCache();
    }

    /** Returns once the worker, which `start` starts, has listed the folder and is held up. */
    void holdWorker (const std::function<void()>& start)
    {
        /* The count is taken and the gate closed before the worker starts, or it could slip
           through unseen. The validator counts first and waits afterwards, so a higher count means
           that the worker has reached the closed gate. */
        const int before = gate.filesRead;
        gate.open.reset();
        start();
        ASSERT_TRUE (pumpUntil ([&] { return gate.filesRead > before; }));
    }

    void releaseWorker()
    {
        gate.open.signal();
        waitForWorker();
    }

    /** The callbacks since the last call, in order. */
    juce::String heard() { return std::exchange (calls, {}).joinIntoString (" "); }

    [[nodiscard]] bool hasHeard (const char* call) const { return calls.contains (call); }

    /* Throws for an unknown name, so that a mistyped one ends the test with a message instead of
       giving a null pointer. */
    [[nodiscard]] std::shared_ptr<Preset> find (const juce::String& name) const
    {
        for (const auto& preset : manager.getAllPresets())
            if (preset->getName() == name)
                return preset;

        throw std::invalid_argument ("No preset " + name.toStdString());
    }

    void load (const juce::String& name) { manager.loadPreset (find (name), true, true); }

    juce::Result
    save (const juce::String& fileName, const juce::String& author = {}, bool favourite = false)
    {
        manager.getUserFolder().createDirectory();
        return manager.savePreset (manager.getUserFolder().getChildFile (fileName), author, {}, {},
                                   {}, {}, {}, favourite);
    }

    [[nodiscard]] juce::String current() const
    {
        const auto preset = manager.getCurrentPreset();
        return preset != nullptr ? preset->getName() : "none";
    }

    [[nodiscard]] juce::String all() const { return namesOf (manager.getPresetTree().allPresets); }

    /* The manager is given references to owner and gate, and its callbacks write to calls. All
       three are declared before it, so they are built earlier and outlive it. */
    FakePresetOwner owner;
    ScanGate gate;
    juce::StringArray calls;
    VerdantinePresetManager manager;

private:
    class GatedValidator final : public Preset::Validator
    {
    public:
        explicit GatedValidator (ScanGate& toPass) : gate (toPass) {}

        bool validate (const Preset& preset) const override
        {
            /* The thread that opens the gate must not wait at it, or the test would hang. Files
               validated on the message thread are therefore neither counted nor held up. */
            if (! juce::MessageManager::existsAndIsCurrentThread())
            {
                ++gate.filesRead;
                gate.open.wait();
            }

            return Preset::IdValidator ("pl7x").validate (preset);
        }

    private:
        ScanGate& gate;
    };

    using Manager = VerdantinePresetManager;

    void filteredPresetsChanged (Manager&) override { calls.add ("results"); }
    void presetsChanged (Manager&) override { calls.add ("presets"); }
    void featuredChanged (Manager&) override { calls.add ("featured"); }
    void currentPresetChanged (Manager&) override { calls.add ("current"); }
    void navigationListChanged (Manager&) override { calls.add ("navigation"); }
    void presetModifiedChanged (Manager&) override { calls.add ("modified"); }
    void slotStateChanged (Manager&) override { calls.add ("slots"); }
    void banksChanged (Manager&) override { calls.add ("banks"); }
    void scanStateChanged (Manager&) override { calls.add ("scan"); }
};

/** A preset root of the test's own, on which it starts instances. */
class LibraryFixture : public testing::Test
{
protected:
    /** An instance whose start-up has ended. */
    [[nodiscard]] std::unique_ptr<Instance> start() const { return start (environment); }

    [[nodiscard]] static std::unique_ptr<Instance> start (const Environment& folders)
    {
        auto instance = std::make_unique<Instance> (folders);
        instance->manager.initialise();
        instance->manager.loadDefaultPreset();
        instance->waitForWorker();
        /* Throws away the callbacks from the start-up, so the first heard() in a test returns only
           what the test caused. */
        instance->heard();
        return instance;
    }

    /** Every preset gets a sound of its own. */
    juce::File add (const juce::String& path, const PresetDetails& details = {})
    {
        /* The seed goes up before use, so the first file gets 1 and the second 2. */
        return writePresetFile (root.getChildFile (path), details, ++lastSeed);
    }

    juce::File write (const juce::String& path, const juce::String& text) const
    {
        return folder.write (root.getChildFile (path).getFullPathName(), text);
    }

    [[nodiscard]] juce::String read (const juce::String& path) const
    {
        return root.getChildFile (path).loadFileAsString();
    }

    /* Reads the level from the file and not from a loaded preset, so it shows what was really
       saved. */
    [[nodiscard]] static float levelIn (const juce::File& preset)
    {
        return parseJson (preset.loadFileAsString())["processor_state"]["attacklevel"];
    }

    static constexpr float tolerance = 1.0e-3f;

    /* The environment and the root are taken from the folder, so it has to be declared first. */
    TemporaryFolder folder;
    Environment environment = folder.getEnvironment();
    juce::File root = environment.getPresetRoot();
    int lastSeed = 0;
};
