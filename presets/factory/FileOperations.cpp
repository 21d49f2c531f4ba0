#include "presets/factory/FileOperations.h"

#include "presets/factory/Paths.h"
#include "support/SystemCalls.h"

#include <cerrno>
#include <fstream>

namespace
{
constexpr auto temporarySuffix = ".vd_tmp";
}

FileOperations& FileOperations::real()
{
    static FileOperations instance;
    return instance;
}

std::error_code FileOperations::createFolder (const juce::File& folder)
{
    std::error_code error;

    if (! folder.isDirectory())
        std::filesystem::create_directories (toSystemPath (folder), error);

    return error;
}

std::error_code FileOperations::write (const juce::File& file, const juce::String& text)
{
    if (const auto tooLarge = checkFileSizeLimit (text.getNumBytesAsUTF8()))
        return tooLarge;

    errno = 0;
    std::ofstream stream (toSystemPath (file), std::ios::binary);
    stream << text.toRawUTF8();
    stream.close();

    if (stream.good())
        return {};

    return { errno != 0 ? errno : EIO, std::generic_category() };
}

std::error_code FileOperations::copy (const juce::File& source, const juce::File& target)
{
    std::error_code error;
    const auto size = std::filesystem::file_size (toSystemPath (source), error);

    if (error)
        return error;

    if (const auto tooLarge = checkFileSizeLimit (size))
        return tooLarge;

    std::filesystem::copy_file (toSystemPath (source), toSystemPath (target), error);

    // Staged files may be read-only, but the copy is the user's and the next update replaces it.
    if (! error)
        std::filesystem::permissions (toSystemPath (target), std::filesystem::perms::owner_write,
                                      std::filesystem::perm_options::add, error);

    return error;
}

std::error_code FileOperations::rename (const juce::File& source, const juce::File& target)
{
#if JUCE_WINDOWS
    // Keeps the target's attributes and identity, which folder-synchronising services go by.
    if (target.existsAsFile() && source.replaceFileIn (target))
        return {};
#endif

    std::error_code error;
    std::filesystem::rename (toSystemPath (source), toSystemPath (target), error);
    return error;
}

std::error_code FileOperations::remove (const juce::File& file)
{
    std::error_code error;
    std::filesystem::remove (toSystemPath (file), error);
    return error;
}

std::error_code FileOperations::removeRecursively (const juce::File& file)
{
    std::error_code firstError;

    if (file.isDirectory() && ! file.isSymbolicLink())
        for (const auto& child : listChildren (file))
            if (const auto error = removeRecursively (child); ! firstError)
                firstError = error;

    return firstError ? firstError : remove (file);
}

FileOperations::ReplaceError FileOperations::replaceWithCopy (const juce::File& source,
                                                              const juce::File& target)
{
    return replace (target, [&] (const juce::File& temporary) { return copy (source, temporary); });
}

FileOperations::ReplaceError FileOperations::replaceWithText (const juce::File& target,
                                                              const juce::String& text)
{
    return replace (target, [&] (const juce::File& temporary) { return write (temporary, text); });
}

FileOperations::ReplaceError
FileOperations::replace (const juce::File& target,
                         const std::function<std::error_code (const juce::File&)>& fill)
{
    const juce::File temporary (target.getFullPathName() + temporarySuffix);

    if (const auto error = remove (temporary))
        return { error };

    ReplaceError outcome { fill (temporary) };

    // Without this a power cut could leave the new name on a file that has no content yet.
    if (! outcome.error)
    {
        juce::FileOutputStream (temporary).flush();
        outcome = { rename (temporary, target), true };
    }

    if (outcome.error)
        std::ignore = remove (temporary);

    return outcome;
}
