/*
 * Makes a folder with a random name under the system's temporary directory and removes it with its
 * contents on destruction. Relative paths and written files are resolved against it, and an
 * environment can be laid out inside it or inside another folder. Failing to create the folder or
 * to write a file throws.
 */
#include "tests/helpers/TemporaryFolder.h"

#include <stdexcept>

TemporaryFolder::TemporaryFolder()
    : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                  .getChildFile ("pellucidor-" + juce::Uuid().toString().substring (0, 12)))
{
    if (folder.createDirectory().failed())
        throw std::runtime_error ("Cannot create " + folder.getFullPathName().toStdString());
}

TemporaryFolder::~TemporaryFolder()
{
    folder.deleteRecursively();
}

juce::File TemporaryFolder::operator/ (const juce::String& relativePath) const
{
    return folder.getChildFile (relativePath);
}

juce::File TemporaryFolder::write (const juce::String& relativePath, const juce::String& text) const
{
    auto file = *this / relativePath;
    // appendData() adds to what is there, so without this the old bytes would stay in front of the
    // new text.
    file.deleteFile();

    // create() also makes the missing parent folders. The text goes out as plain UTF-8 bytes, with
    // no line endings converted.
    if (file.create().failed() || ! file.appendData (text.toRawUTF8(), text.getNumBytesAsUTF8()))
        throw std::runtime_error ("Cannot write " + file.getFullPathName().toStdString());

    return file;
}

Environment TemporaryFolder::getEnvironment() const
{
    return getEnvironment (folder);
}

Environment TemporaryFolder::getEnvironment (const juce::File& made)
{
    const auto temporaryFolder = made.getChildFile ("Temporary");
    // Of the three folders only this one is made here; Documents and Common stay mere paths.
    temporaryFolder.createDirectory();

    return { .documentsFolder = made.getChildFile ("Documents"),
             .commonApplicationDataFolder = made.getChildFile ("Common"),
             .temporaryFolder = temporaryFolder,
             .updateServer = "http://127.0.0.1:1",
             .fallbackUpdateServer = "http://127.0.0.1:1",
             // The folder's own, so that neither a user's instances nor another run of the tests
             // can make an installation here wait.
             .installLockName = Environment::getInstallLockName (product::name) + "-"
                                + juce::String::toHexString (made.getFullPathName().hashCode64()) };
}
