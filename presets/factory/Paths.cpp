#include "presets/factory/Paths.h"

#include "presets/format/PresetPaths.h"
#include "support/SystemCalls.h"

namespace
{
/** Windows drops a name's trailing dots and blanks, and takes a colon for a drive or a stream. */
bool meansSomethingElse ([[maybe_unused]] const juce::String& name)
{
#if JUCE_WINDOWS
    return name.containsChar (':') || name.endsWithChar ('.') || name.endsWithChar (' ');
#else
    return false;
#endif
}
} // namespace

juce::Array<juce::File> listChildren (const juce::File& folder)
{
    auto children = folder.findChildFiles (juce::File::findFilesAndDirectories, false);
    children.sort();
    return children;
}

bool hasChildren (const juce::File& folder)
{
    return folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories) > 0;
}

std::optional<juce::File> applyRelativePath (const juce::File& folder, const juce::String& path)
{
    const auto withForwardSlashes = path.replaceCharacter ('\\', '/');

    if (withForwardSlashes.startsWithChar ('/') || juce::File::isAbsolutePath (path))
        return std::nullopt;

    auto file = folder;

    for (const auto& name : juce::StringArray::fromTokens (withForwardSlashes, "/", ""))
    {
        if (name.isEmpty() || name == ".")
            continue;

        if (name == "..")
            file = file.getParentDirectory();
        else if (meansSomethingElse (name))
            return std::nullopt;
        else
            file = fileAt (file, name);
    }

    return file;
}

juce::File resolveLinks (const juce::File& file)
{
#if JUCE_WINDOWS
    // MinGW's standard library knows no links; the framework follows a chain of them to its end.
    const auto parent = file.getParentDirectory();

    if (parent == file)
        return file;

    return fileAt (resolveLinks (parent), file.getFileName()).getLinkedTarget();
#else
    std::error_code error;
    const auto resolved = std::filesystem::weakly_canonical (toSystemPath (file), error);

    // What cannot be resolved cannot be opened either, so it leads nowhere but to a failure.
    if (error && file.getParentDirectory() != file)
        return fileAt (resolveLinks (file.getParentDirectory()), file.getFileName());

    return juce::String::fromUTF8 (resolved.c_str());
#endif
}

juce::File resolveParentLinks (const juce::File& file)
{
    return fileAt (resolveLinks (file.getParentDirectory()), file.getFileName());
}

bool isAtOrBelow (const juce::File& file, const juce::File& folder)
{
    return file == folder || file.isAChildOf (folder);
}
