/*
 * Checks the walk of a preset folder, the hash over its file paths and the scan that reads the
 * presets, all on real files. Tests put good, broken and odd entries below the root, run the walk
 * or the scan, and compare names or relative paths. A snapshot's hash covers the files that are
 * settled, so that a mismatch with the folder sends the next start back to the disk. One atomic
 * flag, shared by the walk and the scan, cancels them. Links, pipes and raw byte names are tested
 * on Linux, device names and long paths on Windows.
 */
#include "presets/format/PresetReader.h"
#include "presets/library/PresetFolder.h"
#include "presets/library/PresetScan.h"
#include "support/SystemCalls.h"
#include "tests/presets/library/LibraryFixture.h"

#if JUCE_LINUX
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#elif JUCE_WINDOWS
#include <windows.h>
#endif

namespace
{
class PresetScan : public LibraryFixture
{
protected:
    std::optional<LibrarySnapshot> scan (const std::function<void (ScanStatus)>& report =
                                             [] (auto) {}) const
    {
        return scanPresets (root, reader, cancelled, report);
    }

    // Turns separators into "/" and sorts with regard to case, so the text depends neither on the
    // platform nor on the order in which folders are read.
    [[nodiscard]] juce::String listFiles() const
    {
        juce::StringArray paths;

        for (const auto& path : findPresetFiles (root, cancelled))
            paths.add (path.replaceCharacter ('\\', '/'));

        paths.sort (false);
        return paths.joinIntoString (" ");
    }

    std::atomic<bool> cancelled { false };
    PresetReader reader { std::make_unique<Preset::IdValidator> ("pl7x"),
                          std::make_unique<Preset::IdValidator> ("pl7x"),
                          std::make_unique<Preset::XxHasher>() };
};

TEST_F (PresetScan, RootHashesAreThoseThatUsersCachesHold)
{
    const std::pair<const char*, const char*> cases[]
    {
        { "", "2d06800538d394c2" }, { "Init.vtn", "Init.vtn" }, { "A/x.vtn", "3436572bd7bc6a87" },
#if JUCE_LINUX // The separator takes part in the sorting.
            { "Init.vtn Bass/Sub/Low.vtn Bass/Deep.vtn", "1310e639bc213090" },
            { "B/z.vtn B/m/x.vtn B/a.vtn \xc3\xa9.vtn Z.qnel", "d3c1fdbb8c3fa764" },
#endif
    };

    for (const auto& [paths, hash] : cases)
    {
        root.deleteRecursively();

        for (const auto& path :
             juce::StringArray::fromTokens (juce::String::fromUTF8 (paths), false))
            write (path, "The content does not count.");

        // None of these may change the hash: the .default folder, a top folder that has a suffix
        // after Unused Presets, and a file with another extension.
        for (const auto* unlisted : { ".default/default.vtn", "Unused Presets 2/a.vtn", "a.txt" })
            write (unlisted, {});

        EXPECT_EQ (computeRootHash (root), hash) << paths;
    }
}

TEST_F (PresetScan, SkipsWhatIsNoPresetOfOursAndGoesOn)
{
    const auto good = add ("Bank/Current.vtn").loadFileAsString();
    // A hidden folder inside a bank is read, and so is Unused Presets inside one; at the top the
    // latter is left out. The copies share their content, so the names expected below come from
    // the files' names.
    write ("Bank/.hidden/Renamed.qnel", good);
    write ("Legacy.vtn", R"({"pluginID": "pl7x"})");
    write ("Bank/Unused Presets/Nested.vtn", good);
    write ("Zero.vtn",
           add ("Zero.vtn", { .author = "NUL" }).loadFileAsString().replace ("NUL", "\\u0000"));

    write ("Empty.vtn", {});
    write ("Cut.vtn", good.dropLastCharacters (20));
    // Trailing spaces leave the JSON valid, so it is the size that has to rule this file out.
    write ("Huge.vtn", good + juce::String::repeatedString (" ", 2'000'000));
    // A parser that recurses for each bracket would go a million calls deep here.
    write ("Deep.vtn", juce::String::repeatedString ("[", 1'000'000));
    write ("Foreign.vtn", good.replace ("pl7x", "else"));
    write ("Unused Presets/Retired.vtn", good);
    root.getChildFile ("Folder.vtn").createDirectory();

    juce::MemoryBlock noise (4096);
    juce::Random (1).fillBitsRandomly (noise.getData(), noise.getSize());
    root.getChildFile ("Binary.vtn").appendData (noise.getData(), noise.getSize());

#if JUCE_LINUX
    // Opening a pipe would block for ever.
    ASSERT_EQ (mkfifo (root.getChildFile ("Pipe.vtn").getFullPathName().toRawUTF8(), 0600), 0);
#endif

    auto found = scan().value();
    std::ranges::sort (found.presets, {}, &Preset::getName);
    ASSERT_EQ (namesOf (found.presets), "Current Legacy Nested Renamed Zero");
    EXPECT_TRUE (found.presets[1]->isLegacy() && ! found.presets[3]->isLegacy());

    // Each of the others may be half written, so the next start reads the folder again.
    std::vector<juce::String> settled;

    for (const auto& preset : found.presets)
        settled.push_back (relativePathOf (preset->getFile(), root));

#if JUCE_LINUX
    // The pipe counts in the hash although it is not read: unlike a cut file, it gives no reason
    // to look again.
    settled.emplace_back ("Pipe.vtn");
#endif

    EXPECT_EQ (found.rootHash, computeRootHash (settled));
    EXPECT_FALSE (found.isComplete);
}

#if JUCE_WINDOWS
TEST_F (PresetScan, NamesThatWindowsTakesForDevicesAreNeverOpenedNorAReasonToScanAgain)
{
    add ("Bank/Current.vtn");
    const std::vector<juce::String> devices { "CON.vtn", "NUL.vtn", "Bank/COM1.vtn", "lpt2.vtn" };

    // Only the long form of a path names such a file rather than the device.
    for (const auto& path : devices)
    {
        const auto name = "\\\\?\\" + root.getChildFile (path).getFullPathName();
        const auto handle = CreateFileW (name.toWideCharPointer(), GENERIC_WRITE, 0, nullptr,
                                         CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE (handle, INVALID_HANDLE_VALUE) << path;
        CloseHandle (handle);
    }

    const auto found = scan().value();
    EXPECT_EQ (namesOf (found.presets), "Current");
    EXPECT_TRUE (found.isComplete);

    // The device names enter the hash although they are not opened, and the paths take the native
    // separator, which is part of what is hashed.
    auto settled = devices;
    settled.emplace_back ("Bank/Current.vtn");

    for (auto& path : settled)
        path = path.replaceCharacter ('/', '\\');

    EXPECT_EQ (found.rootHash, computeRootHash (settled));
}

TEST_F (PresetScan, ALibraryDeeperThanAPlainPathCanReachIsWalkedAndRead)
{
    // Past the 260 characters that a plain path may have, and nothing in the current folder.
    const auto deep = root.getChildFile ("Long")
                          .getChildFile (juce::String::repeatedString ("a", 100))
                          .getChildFile (juce::String::repeatedString ("b", 100));
    ASSERT_GT (deep.getFullPathName().length(), 260);
    ASSERT_TRUE (root.createDirectory().wasOk());

    // CreateDirectoryW makes one level per call, so parents come first. The letters expand to the
    // long names one after the other, which works because neither "Long" nor the run of a's
    // contains a "b".
    for (const auto* level : { "Long", "Long/a", "Long/a/b" })
    {
        const auto path = juce::String (level)
                              .replace ("a", juce::String::repeatedString ("a", 100))
                              .replace ("b", juce::String::repeatedString ("b", 100));
        ASSERT_TRUE (CreateDirectoryW (toLongPath (root.getChildFile (path)).c_str(), nullptr))
            << level;
    }

    const auto made = add ("Deep.vtn");
    ASSERT_TRUE (
        MoveFileW (toLongPath (made).c_str(), toLongPath (deep.getChildFile ("Deep.vtn")).c_str()));

    // A walk that fell back to the current folder would find this preset and list Current beside
    // Deep.
    const auto elsewhere = root.getSiblingFile ("Elsewhere");
    ASSERT_TRUE (elsewhere.createDirectory().wasOk());
    add ("Current.vtn").moveFileTo (elsewhere.getChildFile ("Current.vtn"));
    const auto before = juce::File::getCurrentWorkingDirectory();
    elsewhere.setAsCurrentWorkingDirectory();

    const auto found = scan().value();
    // Put back before the checks, since the working directory belongs to the whole process and
    // would carry over into later tests.
    before.setAsCurrentWorkingDirectory();

    EXPECT_EQ (namesOf (found.presets), "Deep");
    EXPECT_TRUE (found.isComplete);
    EXPECT_EQ (found.rootHash, computeRootHash (std::vector {
                                   deep.getChildFile ("Deep.vtn").getRelativePathFrom (root) }));
}
#endif

TEST_F (PresetScan, ReportsEveryTenthFileAndStopsAtOnceWhenCancelled)
{
    generatePresetLibrary (root, 37);
    std::vector<int> reports;

    const auto record = [&] (ScanStatus status)
    {
        EXPECT_FLOAT_EQ (status.progress, static_cast<float> (status.presetsFound) / 37.0f);
        reports.push_back (status.presetsFound);
    };

    EXPECT_EQ (scan (record).value().presets.size(), 37U);
    // 37 files give reports at 10, 20 and 30, and none for the last seven.
    EXPECT_EQ (reports, (std::vector { 10, 20, 30 }));

    auto reportsWhileCancelling = 0;
    // The first report raises the count to 1 and sets the flag, so the scan returns nothing and no
    // second report comes.
    EXPECT_FALSE (
        scan ([&] (ScanStatus) { cancelled = ++reportsWhileCancelling > 0; }).has_value());
    EXPECT_EQ (reportsWhileCancelling, 1);
}

#if JUCE_LINUX
TEST_F (PresetScan, FollowsLinksButNeverIntoACycle)
{
    add ("Bank/In.vtn");
    const auto outside = folder / "Outside";
    writePresetFile (outside.getChildFile ("Out.vtn"));
    writePresetFile (outside.getChildFile ("Sub/Below.vtn"));

    // Alias leads to Bank, which the walk reaches anyway, and Bank/Root leads back to the root, so
    // neither adds paths; Dangling has no target. Linked enters Sub and lists Below. From there Up
    // leads to Outside and lists Out, but Sub is not entered again, and Chain resolves to Sub
    // itself.
    const std::pair<juce::File, juce::File> links[] {
        { root.getChildFile ("Alias"), root.getChildFile ("Bank") },
        { root.getChildFile ("Linked"), outside.getChildFile ("Sub") },
        { root.getChildFile ("Dangling"), folder / "Nowhere" },
        { root.getChildFile ("Bank/Root"), root },
        { root.getChildFile ("Bank/Documents"), environment.documentsFolder },
        { outside.getChildFile ("Sub/Up"), outside },
        { outside.getChildFile ("Sub/Chain"), root.getChildFile ("Linked") },
    };

    for (const auto& [link, target] : links)
        ASSERT_TRUE (target.createSymbolicLink (link, false));

    EXPECT_EQ (listFiles(), "Bank/In.vtn Linked/Below.vtn Linked/Up/Out.vtn");
}

TEST_F (PresetScan, WalksEachFolderOnceHoweverManyLinksLeadToIt)
{
    // Two ways from each level to the next: a walk that follows them all lists 2^levels paths.
    constexpr auto levels = 12;
    const auto level = [this] (int number) { return folder / ("Levels/" + juce::String (number)); };
    writePresetFile (level (levels).getChildFile ("Deep.vtn"));
    root.createDirectory();

    for (auto number = 0; number < levels; ++number)
        level (number).createDirectory();

    // Folders of all levels have to exist by now, as the links are placed inside them. The root
    // takes the place of level 0.
    for (auto number = 0; number < levels; ++number)
        for (const auto* name : { "A", "B" })
            ASSERT_TRUE (level (number + 1)
                             .createSymbolicLink (
                                 (number == 0 ? root : level (number)).getChildFile (name), false));

    // A and B lead to the same folder, and only the way through A is listed: twelve times "A/" and
    // then the file, where following all links would give 4096 paths.
    EXPECT_EQ (listFiles(), juce::String::repeatedString ("A/", levels) + "Deep.vtn");
}

TEST_F (PresetScan, SkipsNamesThatAreNoTextRatherThanListAnother)
{
    const auto good = add ("Bank/Good.vtn").loadFileAsString();

    // Linux takes any bytes for a name; these are not UTF-8.
    for (const auto* path : { "/\xff/Inside.vtn", "/Bank/\xfe\xfd.vtn", "/Bank/Mixed\xe9.vtn" })
    {
        // A std::string keeps the bytes as they are. The content is a valid preset, so the names
        // alone cause the skip; in the first path it is the folder's name that rules out the file
        // below it.
        const auto bytes = root.getFullPathName().toStdString() + path;
        std::filesystem::create_directories (std::filesystem::path (bytes).parent_path());
        std::ofstream (bytes) << good;
    }

    EXPECT_EQ (listFiles(), "Bank/Good.vtn");
    EXPECT_EQ (namesOf (scan().value().presets), "Good");
}
#endif
} // namespace
