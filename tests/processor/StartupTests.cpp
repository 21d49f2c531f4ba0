/*
 * Creates whole processors in a temporary environment and checks what their construction and
 * deletion set off in the background. One test watches the update request arrive at a local
 * server, the other reads the log of the preset installation. In both, something the background
 * work needs is held back, so a constructor or destructor that waited for it would show.
 */
#include "presets/factory/MachineWideLock.h"
#include "presets/update/VerdantineVersionChecker.h"
#include "processor/PellucidorProcessor.h"
#include "tests/helpers/LoopbackServer.h"
#include "tests/helpers/MessageLoop.h"
#include "tests/helpers/Printers.h"
#include "tests/helpers/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace
{
class ProcessorStartup : public testing::Test
{
protected:
    TemporaryFolder folder;
    // Declared after `folder`, which it is made from, as members are initialised in the order of
    // their declaration.
    Environment environment = folder.getEnvironment();
};

TEST_F (ProcessorStartup, AsksForUpdatesInItsFormatsNameWithoutWaitingForTheAnswer)
{
    const LoopbackServer neverDone ({ "HTTP/1.1 200 OK\r\n", "X-More: yes\r\n", 20 });
    // Both addresses lead to the local server, so neither the first attempt nor a fallback leaves
    // this machine.
    environment.updateServer = environment.fallbackUpdateServer = neverDone.getAddress();

    // The base class reads this type while it is constructed, so it has to be set before the
    // processor exists. It is put back at once, or processors made later on this thread would take
    // it over.
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_AAX);
    PellucidorProcessor processor (environment);
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);

    EXPECT_EQ (processor.getVersionChecker().getStatus().state, UpdateCheckState::checking);
    // Stops the test if no request arrives, since the next line reads the first one.
    ASSERT_TRUE (pumpUntil ([&] { return ! neverDone.getRequests().isEmpty(); }));
    EXPECT_TRUE (neverDone.getRequests()[0].contains ("&pluginType=AAX&"));
}

TEST_F (ProcessorStartup, DeletionDoesNotSitOutAnotherInstancesInstallation)
{
    // Gives the installation something to do, so that it comes to need the lock.
    folder.write (environment.getStagingFolder().getChildFile ("payload.json").getFullPathName(),
                  R"({"folder_name": "Pellucidor", "payload_version": "2"})");

    MachineWideLock lock (environment.installLockName);
    ASSERT_TRUE (lock.enter (std::chrono::minutes (5), std::atomic<bool> { false }));

    {
        // Created and deleted while this test holds the lock. The log is read after the block,
        // when the destructor has finished.
        const PellucidorProcessor waiting (environment);
    }

    // A wait that had run its course would have ended as "skipped".
    const auto log = environment.getPresetRoot().getChildFile ("sync.log");
    EXPECT_THAT (log.loadFileAsString().toStdString(), testing::HasSubstr (" result idle\r\n"));
}
} // namespace
