/*
 * Lays out the folders for a test of the factory sync, runs the sync on them and reads back the
 * outcome. A test stages a payload, with an old layout if it is to migrate, calls run() and
 * compares what read() returns with the tree it expects. A tree maps relative paths to file
 * contents, so whole folders compare at once. The log and the stamp are kept out of it and have
 * getters of their own.
 */
#include "tests/presets/factory/FactoryScene.h"

const FileTree FactoryScene::oldLayout { { "00 Default Preset/Init.qnel", "old init" },
                                         { "Old Factory.qnel", "old factory" },
                                         { "Mine.qnel", "mine" },
                                         { "~mine2.QNEL", "mine too" },
                                         { "Drums/Nested.qnel", "nested" },
                                         { ".favorites", "favourites" },
                                         { ".featured", "featured" },
                                         { ".default/default.qnel", "default" },
                                         { "User/Saved.vtn", "saved since" } };

// The presets folder after oldLayout has been migrated. The two items that the payload names are
// gone, loose presets have moved into User, and the dot entries and User/Saved.vtn stay where they
// were. Drums/Nested.qnel is absent here and is expected only among the old presets.
const FileTree FactoryScene::migratedLayout {
    { "Factory/A.vtn", "new a" },   { "Factory/B.vtn", "new b" },
    { "User/Mine.qnel", "mine" },   { "User/~mine2.QNEL", "mine too" },
    { ".favorites", "favourites" }, { ".default/default.qnel", "default" },
    { ".featured", "featured" },    { "User/Saved.vtn", "saved since" }
};

void FactoryScene::write (const juce::String& under, const FileTree& tree) const
{
    // Files that the tree does not name stay as they are, so several calls can build up one
    // folder.
    for (const auto& [path, content] : tree)
        folder.write (under + "/" + juce::String (path), content);
}

// The members are raw JSON without the outer braces. They must not be empty or end in a comma,
// since one is added after them.
void FactoryScene::stage (const juce::String& members, const FileTree& tree) const
{
    write ("Staging", tree);
    folder.write ("Staging/payload.json", "{" + members + R"(, "folder_name": )"
                                              + productName.quoted() + R"(, "payload_version": )"
                                              + juce::String (version).quoted() + "}");
}

void FactoryScene::stageMigration() const
{
    write ("Product/Presets", oldLayout);
    stage (R"("payload": [{"path": "Presets"}],
              "migrate": {"items": ["00 Default Preset", "Old Factory.qnel"]})",
           { { "Presets/Factory/A.vtn", "new a" }, { "Presets/Factory/B.vtn", "new b" } });
}

FileTree FactoryScene::read (const juce::String& under) const
{
    const auto top = folder / under;
    FileTree tree;

    // Hidden files are included, as the layouts have names such as .favorites. Empty folders leave
    // no entry, so a test has to ask for one by itself.
    for (const auto& file :
         top.findChildFiles (juce::File::findFiles, true, "*", juce::File::FollowSymlinks::no))
        if (! file.getFileName().endsWith ("sync.log") && file != getStamp())
            tree[file.getRelativePathFrom (top).replaceCharacter ('\\', '/').toStdString()] =
                file.loadFileAsString().toStdString();

    return tree;
}

juce::File FactoryScene::getStamp() const
{
    return folders.presetRoot.getChildFile (".factory_synced-" + productName);
}

juce::String FactoryScene::readLog() const
{
    return folders.presetRoot.getChildFile ("sync.log").loadFileAsString();
}

FactorySyncResult FactoryScene::run (FileOperations& files,
                                     std::chrono::milliseconds lockTimeout) const
{
    return FactorySync (folders, productName, files, lockTimeout).run (cancel);
}

FactorySyncResult FactoryScene::runFailing (InterceptedFiles::Change failing,
                                            const juce::String& pathEnding) const
{
    InterceptedFiles files (
        [&] (InterceptedFiles::Change change, const juce::File& target)
        {
            const auto path = target.getFullPathName().replaceCharacter ('\\', '/');

            // Every matching change fails, not just the first, so trying again meets the same
            // error. Other kinds of change to the same path go through.
            return change == failing && path.endsWith (pathEnding)
                       ? std::make_error_code (std::errc::permission_denied)
                       : std::error_code();
        });

    return run (files);
}
