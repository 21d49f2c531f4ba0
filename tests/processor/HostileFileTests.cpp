// Files that no instance of ours wrote, where an instance reads them as it starts.

#include "presets/factory/FactorySyncResult.h"
#include "presets/library/VerdantinePresetManager.h"
#include "processor/PellucidorProcessor.h"
#include "tests/helpers/MessageLoop.h"
#include "tests/helpers/ObeyedPermissions.h"
#include "tests/helpers/SecondUser.h"
#include "tests/helpers/TemporaryFolder.h"

#include <gtest/gtest.h>

#if JUCE_LINUX
#include <sys/stat.h>

namespace
{
class HostileFiles : public testing::Test
{
protected:
    void makePipe (const juce::File& file) const
    {
        ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
        ASSERT_EQ (mkfifo (file.getFullPathName().toRawUTF8(), 0600), 0);
    }

    /** Starts an instance, and waits until it has read the preset library too. */
    std::unique_ptr<PellucidorProcessor> start() const
    {
        auto processor = std::make_unique<PellucidorProcessor> (environment);
        const auto& presets = processor->getPresetManager();
        EXPECT_TRUE (pumpUntil ([&] { return ! presets.isStartupThreadRunning(); }));
        return processor;
    }

    TemporaryFolder folder;
    const Environment environment = folder.getEnvironment();
    const juce::File settings = environment.getProductFolder().getChildFile (".properties");
};

TEST_F (HostileFiles, DamagedSettingsGiveDefaultsAndAreReplacedAtTheNextChange)
{
    const auto pipe = folder / "pipe";
    makePipe (pipe);

    const auto values = [] (int count, const juce::String& value)
    {
        juce::MemoryOutputStream text;
        text << "<PROPERTIES>";

        for (int index = 0; index < count; ++index)
            text << "<VALUE name=\"key" << index << "\" val=\"" << value << "\"/>";

        return text.toString() + "</PROPERTIES>";
    };

    const std::pair<const char*, juce::String> cases[] {
        { "nested", "<PROPERTIES>" + juce::String::repeatedString ("<a>", 300'000) },
        { "names a pipe", "<!DOCTYPE PROPERTIES SYSTEM \"" + pipe.getFullPathName() + "\">"
                              + "<PROPERTIES><VALUE name=\"a\" val=\"&e;\"/></PROPERTIES>" },
        { "names a device",
          "<!DOCTYPE PROPERTIES SYSTEM \"/dev/zero\"><PROPERTIES>&e;</PROPERTIES>" },
        { "a million values", values (1'000'000, "v") },
        { "an entity at every step", values (1, juce::String::repeatedString ("&amp;", 200'000)) },
    };

    for (const auto& [name, text] : cases)
    {
        SCOPED_TRACE (name);
        ASSERT_TRUE (settings.getParentDirectory().createDirectory().wasOk());
        ASSERT_TRUE (settings.replaceWithText (text));

        auto processor = start();
        auto& file = processor->getSettingsFile();
        EXPECT_FALSE (file.containsKey ("a") || file.containsKey ("key0"));

        file.setValue ("key", "kept");
        processor.reset();
        EXPECT_EQ (start()->getSettingsFile().getValue ("key"), "kept");
        settings.deleteFile();
    }
}

TEST_F (HostileFiles, PipesInPlaceOfEveryFileRead)
{
    const auto root = environment.getPresetRoot();
    const auto staging = environment.getStagingFolder();

    for (const auto& each :
         { settings, root.getChildFile (".favorites"), root.getChildFile (".featured"),
           root.getChildFile (".cache"), root.getChildFile (".default/default.vtn"),
           root.getChildFile (".factory_synced-Pellucidor"), root.getChildFile ("Bank/artwork.png"),
           root.getChildFile ("Bank/Pipe.vtn"), staging.getChildFile ("payload.json") })
        makePipe (each);

    auto processor = start();
    processor->getSettingsFile().setValue ("key", "kept");
    EXPECT_EQ (start()->getSettingsFile().getValue ("key"), "kept");
}
TEST_F (HostileFiles, AnotherUserRacingALinkAtTheSharedLogNeverReachesTheUsersFiles)
{
    if (! secondUser::canBePlayed())
        GTEST_SKIP() << "playing another user takes root";

    const auto shared = environment.temporaryFolder;
    ASSERT_TRUE (secondUser::makeSharedFolder (shared));
    folder.write (environment.getStagingFolder().getChildFile ("payload.json").getFullPathName(),
                  R"({"folder_name": "Pellucidor", "payload": [],
                      "payload_version": "2\ntouch ~/ran"})");

    const auto presetRoot = environment.getPresetRoot();
    ASSERT_TRUE (presetRoot.createDirectory().wasOk());
    ASSERT_EQ (chmod (presetRoot.getFullPathName().toRawUTF8(), 0555), 0);

    const auto usersFile = folder.write ("Home/.bashrc", "# the user's own\n");
    const std::string target = usersFile.getFullPathName().toStdString();
    const std::string name =
        shared.getChildFile ("VerdantineAudio-Pellucidor-sync.log").getFullPathName().toStdString();

    // The folder is the other user's, so the kernel follows that user's links in it, and that user
    // may remove the user's log too: the racer only ever adds its link, and never takes a log away.
    const secondUser::Process racer ([&] { symlink (target.c_str(), name.c_str()); });
    ASSERT_TRUE (racer.isRunning());
    const ObeyedPermissions obeyed;

    for (int started = 0; started < 30 && ! HasFailure(); ++started)
    {
        // Once a start has made the log, the other user can't take its name again: free it for
        // each start to race anew, whoever won the last.
        unlink (name.c_str());

        const auto result = start()->getPresetManager().getLastSyncResult();
        const auto log = juce::File (result.logFile).loadFileAsString();

        EXPECT_EQ (result.code, SyncCode::presetRootNotWritable);
        EXPECT_EQ (usersFile.loadFileAsString(), "# the user's own\n") << started;
        EXPECT_TRUE (log.contains (R"( payload version: 2\ntouch ~/ran)"
                                   "\r\n"))
            << log;
    }
}
} // namespace
#endif
