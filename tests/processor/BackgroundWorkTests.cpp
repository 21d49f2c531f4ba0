#include "presets/factory/MachineWideLock.h"
#include "presets/update/VerdantineVersionChecker.h"
#include "tests/helpers/LoopbackServer.h"
#include "tests/helpers/MessageLoop.h"
#include "tests/processor/ProcessorFixture.h"

namespace
{
TEST (BackgroundWork, TheUpdateCheckOutlastsConstructionButNotDeletion)
{
    const LoopbackServer endless ({ "HTTP/1.1 200 OK\r\n", "X-More: yes\r\n", 5 });
    const TemporaryFolder folder;
    auto environment = folder.getEnvironment();
    environment.updateServer = environment.fallbackUpdateServer = endless.getAddress();

    PellucidorProcessor processor (environment);

    EXPECT_EQ (processor.getVersionChecker().getStatus().state, UpdateCheckState::checking);
    EXPECT_TRUE (pumpUntil ([&] { return ! endless.getRequests().isEmpty(); }));
}

TEST (BackgroundWork, DeletionDoesNotSitOutTheWaitForAnotherInstallation)
{
    const TemporaryFolder folder;
    const auto environment = folder.getEnvironment();
    folder.write (environment.getStagingFolder().getChildFile ("payload.json").getFullPathName(),
                  R"({"folder_name": "Pellucidor", "payload_version": "1"})");
    environment.getPresetRoot().createDirectory();

    MachineWideLock lock (environment.installLockName);
    ASSERT_TRUE (lock.enter (std::chrono::minutes (5), std::atomic (false)));

    std::make_unique<PellucidorProcessor> (environment).reset();

    // A wait that ran out would have ended as "skipped".
    const auto log = environment.getPresetRoot().getChildFile ("sync.log").loadFileAsString();
    EXPECT_TRUE (log.contains ("result idle")) << log;
}
} // namespace
