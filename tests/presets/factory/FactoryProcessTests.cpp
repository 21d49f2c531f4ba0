/*
 * Tests the factory sync when several runs meet and when one is cut short. The lock tests hold one
 * run in the middle of its work and check that the others wait, give up or stop when cancelled.
 * The interruption tests repeat one migration with an update, breaking it at step 0, 1, 2 and so
 * on until a run gets through, and after each break a plain run must finish the work. Installer
 * runs the sync in a process of its own, FactoryScene in this one.
 */
#include "tests/helpers/MessageLoop.h"
#include "tests/presets/factory/Installer.h"

#include <future>

namespace
{
using testing::Contains;
using testing::IsSupersetOf;
using testing::Pair;

// Needs another run to hold the lock. A run that waits just 30 ms for it must then give up, log
// this and change nothing; read() leaves the log out, so the new line in it does not count as a
// change.
void expectExcluded (const FactoryScene& scene)
{
    const auto before = scene.read (".");

    EXPECT_EQ (scene.run (FileOperations::real(), std::chrono::milliseconds (30)).state,
               SyncState::skipped);
    EXPECT_TRUE (scene.readLog().contains ("lock timeout; skipping sync this session"));
    EXPECT_EQ (scene.read ("."), before);
}

TEST (FactoryLock, OfTwoProcessesExactlyOneInstalls)
{
    FactoryScene scene;
    scene.stageMigration();
    const auto paused = scene.folder / "paused";

    Installer first (scene, "pause");
    // The second starts only once this file shows that the first is under way. If they started
    // together, either could install, and the two statuses below could be swapped.
    EXPECT_TRUE (pumpUntil ([&] { return paused.exists(); }));
    Installer second (scene);
    expectExcluded (scene);
    EXPECT_TRUE (pumpUntil ([&] { return paused.deleteFile(); }));

    EXPECT_EQ (first.waitForStatus(), static_cast<int> (SyncState::synced));
    EXPECT_EQ (second.waitForStatus(), static_cast<int> (SyncState::upToDate));
    EXPECT_EQ (scene.read ("Product/Presets"), FactoryScene::migratedLayout);
}

TEST (FactoryLock, OfTwoInstancesExactlyOneInstallsAndACancelledOneDoesNotWait)
{
    FactoryScene scene;
    scene.stageMigration();

    std::atomic<bool> holdsLock = false;
    // Manual reset, so that one signal lets through every later change of the first run as well.
    // An event that reset itself would stop that run again at its next change.
    juce::WaitableEvent resume (true);
    InterceptedFiles pausing (
        [&] (auto, auto&)
        {
            holdsLock = true;
            resume.wait();
            return std::error_code();
        });

    auto first = std::async (std::launch::async, [&] { return scene.run (pausing); });
    EXPECT_TRUE (pumpUntil ([&] { return holdsLock.load(); }));
    auto second = std::async (std::launch::async, [&] { return scene.run(); });

    std::atomic<bool> cancelThird = false;
    // An hour outlasts the test, so this run can end early only through its cancel flag; a timeout
    // would give skipped, not idle.
    const FactorySync patient (scene.folders, scene.productName, FileOperations::real(),
                               std::chrono::hours (1));
    auto third = std::async (std::launch::async, [&] { return patient.run (cancelThird); });

    expectExcluded (scene);
    // Cancelled while the first still holds the lock, so the third cannot get it and finish as an
    // ordinary run.
    cancelThird = true;
    EXPECT_EQ (third.get().state, SyncState::idle);
    resume.signal();

    EXPECT_EQ (first.get().state, SyncState::synced);
    EXPECT_EQ (second.get().state, SyncState::upToDate);
    EXPECT_EQ (scene.read ("Product/Presets"), FactoryScene::migratedLayout);
}

void stageMigrationAndUpdate (const FactoryScene& scene)
{
    scene.stageMigration();
    scene.write ("Product", { { "Guide.pdf", "old guide" }, { "Obsolete.txt", "obsolete" } });
    // This replaces the payload.json of stageMigration() but leaves its staged presets in place,
    // so the migration has to be named again beside the guide and the deletion.
    scene.stage (R"("payload": [{"path": "Presets"}], "user_guide": "Guide.pdf",
                    "delete": ["Obsolete.txt"],
                    "migrate": {"items": ["00 Default Preset", "Old Factory.qnel"]})",
                 { { "Guide.pdf", "new guide" } });
}

void expectNothingLostAndTheNextStartFinishes (const FactoryScene& scene)
{
    const auto left = scene.read ("Product");

    // Each old file is sought by its content under any path, as it may be at its old place, its
    // new one or among the old presets. This works because no two files of oldLayout have the same
    // content.
    for (const auto& [path, content] : FactoryScene::oldLayout)
        EXPECT_THAT (left, Contains (Pair (testing::_, content))) << path;

    for (const auto& [path, content] : left)
        EXPECT_TRUE (content != "half written" || path.ends_with (".vd_tmp")) << path;

    // Either "old guide" or "new guide" will do, but at no point may the guide be missing.
    EXPECT_THAT (left, Contains (Pair ("Guide.pdf", testing::EndsWith (" guide"))));

    // The run before may have completed in spite of a failed change, and then nothing is left to
    // do.
    EXPECT_THAT (scene.run().state, testing::AnyOf (SyncState::synced, SyncState::upToDate));
    EXPECT_EQ (scene.read ("Product/Presets"), FactoryScene::migratedLayout);
    EXPECT_THAT (scene.read ("Product/Old Presets"), IsSupersetOf (FactoryScene::oldLayout));
    EXPECT_THAT (scene.read ("Product"), Contains (Pair ("Guide.pdf", "new guide")));
    EXPECT_THAT (scene.read ("Product"),
                 Not (Contains (testing::Key (testing::EndsWith (".vd_tmp")))));
    EXPECT_FALSE ((scene.folder / "Product/Presets.migrating").exists());
}

TEST (FactoryInterruption, AProcessMayDieAtAnyChangeToTheDisk)
{
    // Each round takes a fresh scene and dies one step later than the last. The loop ends with the
    // first run that outlives its step, or at a failure, whose step the trace names.
    for (int step = 0; ! HasFailure(); ++step)
    {
        SCOPED_TRACE (step);
        const FactoryScene scene;
        stageMigrationAndUpdate (scene);

        if (const auto status = Installer (scene, "die", step).waitForStatus();
            status != installContent::diedStatus)
        {
            EXPECT_EQ (status, static_cast<int> (SyncState::synced));
            // Getting through at step 0 would mean that no run was ever interrupted.
            EXPECT_GT (step, 0);
            break;
        }

        EXPECT_FALSE (scene.getStamp().exists());
        expectNothingLostAndTheNextStartFinishes (scene);
    }
}

TEST (FactoryInterruption, AnyChangeToTheDiskMayFail)
{
    for (int step = 0; ! HasFailure(); ++step)
    {
        SCOPED_TRACE (step);
        const FactoryScene scene;
        stageMigrationAndUpdate (scene);

        // Exactly one change fails. With step 2 the count goes 2, 1, 0: two changes pass, the
        // third fails and the count turns negative. If it is still 0 or more after the run, there
        // were too few changes to reach the step, nothing failed and the loop is done. Probes are
        // tested for first and so are not counted.
        auto changesLeft = step;
        InterceptedFiles files (
            [&] (auto, const juce::File& target)
            {
                // A probe that outlives its run is litter, not a failure.
                return ! target.getFileName().endsWith ("_probe") && changesLeft-- == 0
                           ? std::make_error_code (std::errc::io_error)
                           : std::error_code();
            });

        const auto result = scene.run (files);
        EXPECT_EQ (result.state, scene.getStamp().exists() ? SyncState::synced : SyncState::failed);
        expectNothingLostAndTheNextStartFinishes (scene);

        if (changesLeft >= 0)
            break;
    }
}
#if JUCE_LINUX
TEST (FactoryLimits, AFileAboveTheProcesssSizeLimitIsRefusedBeforeTheSystemEndsTheProcess)
{
    const FactoryScene scene;
    scene.stage (R"("payload": [{"path": "Presets"}])",
                 { { "Presets/A.vtn", "a" }, { "Presets/Large.vtn", std::string (20000, 'l') } });

    // Large.vtn has 20000 bytes and exceeds the limit. Going over it would by default bring a
    // signal that ends the process, and then there would be no failed status to read.
    EXPECT_EQ (Installer (scene, "limit", 16384).waitForStatus(),
               static_cast<int> (SyncState::failed));
    EXPECT_THAT (scene.readLog().toStdString(),
                 testing::HasSubstr ("/Presets/Large.vtn] os: 27 File too large\r\n"));
    EXPECT_THAT (scene.read ("Product"),
                 Not (Contains (testing::Key (testing::EndsWith (".vd_tmp")))));
    EXPECT_FALSE (scene.getStamp().exists());
}
#endif
} // namespace
