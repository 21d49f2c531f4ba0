/*
 * Converts between files and paths relative to a root, mostly by comparing and cutting text.
 * relativePathOf() uses pathInside() first and lets the framework work out a path only when the
 * file lies elsewhere.
 */
#include "presets/format/PresetPaths.h"

juce::String relativePathOf (const juce::File& file, const juce::File& root)
{
    auto inside = pathInside (file, root);
    return inside.has_value() ? std::move (*inside) : file.getRelativePathFrom (root);
}

std::optional<juce::String> pathInside (const juce::File& file, const juce::File& root)
{
    // The view points into the File's own string, which getFullPathName() returns by reference, so
    // it stays valid as long as the file does.
    const std::string_view path = file.getFullPathName().toRawUTF8();
    const std::string_view rootPath = root.getFullPathName().toRawUTF8();
    const auto length = rootPath.size();

    // The separator test keeps "/presets-old/a.vtn" from counting as inside "/presets". The root
    // itself is no match either.
    if (path.size() > length && path.starts_with (rootPath)
        && path[length] == static_cast<char> (juce::File::getSeparatorChar()))
    {
        const auto rest = path.substr (length + 1);
        return juce::String::fromUTF8 (rest.data(), static_cast<int> (rest.size()));
    }

    return std::nullopt;
}

juce::File fileAt (const juce::File& root, const juce::String& relativePath)
{
    return root.getChildFile (relativePath.startsWithChar ('~') ? "./" + relativePath
                                                                : relativePath);
}

std::string_view folderOf (std::string_view path)
{
    // Without a separator rfind() gives npos, and adding 1 wraps to 0, so the result is empty.
    return path.substr (0, path.rfind (static_cast<char> (juce::File::getSeparatorChar())) + 1);
}

juce::String bankNameOf (const juce::String& relativePath)
{
    const auto separator = relativePath.indexOfChar (juce::File::getSeparatorChar());
    return separator < 0 ? juce::String() : relativePath.substring (0, separator);
}

juce::File findFreeName (const juce::File& folder, const juce::File& source)
{
    const auto name = source.getFileNameWithoutExtension();
    const auto extension = source.getFileExtension();
    auto file = fileAt (folder, name + extension);

    // exists() is true for folders too, so a folder's name is passed over as well.
    for (auto number = 1; file.exists(); ++number)
        file = fileAt (folder, name + "-" + juce::String (number) + extension);

    return file;
}
