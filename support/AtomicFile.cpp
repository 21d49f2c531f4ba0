/*
 * Writes files by way of a hidden sibling that is renamed over the target at the end. Both forms
 * of `writeAtomically` lead to `replaceWithStream`, which settles the real target, checks the
 * names, writes and renames. `copyAtomically` reads its whole source into memory first and then
 * writes it the same way. A failure before the rename therefore touches only the sibling.
 */
#include "support/AtomicFile.h"

#include "support/CheckedRead.h"
#include "support/SystemCalls.h"

namespace
{
// No extension that a preset scan looks for, so a write in progress is never listed.
constexpr const char* unfinishedExtension = ".unfinished";

juce::Result writeWhole (juce::InputStream& content, const juce::File& file)
{
    const auto size = content.getTotalLength();

    if (const auto tooLarge = checkFileSizeLimit (static_cast<std::uintmax_t> (size)))
        return juce::Result::fail (getErrorText (tooLarge));

    {
        // JUCE's stream appends to a file that exists, so the path must be a new one. The block
        // closes the stream before the size is compared and the file renamed.
        juce::FileOutputStream stream (file);

        if (stream.openedOk())
        {
            stream.writeFromInputStream (content, -1);
            stream.flush();
        }

        if (stream.getStatus().failed())
            return stream.getStatus();
    }

    // The stream's status does not tell of a write that the system took only in part.
    if (file.getSize() != size)
        return juce::Result::fail ("The file could not be written completely");

    return juce::Result::ok();
}

/** The framework's move would delete the target first, and fall back to copying. */
juce::Result renameAtomically (const juce::File& source, const juce::File& target)
{
    std::error_code error;
    // Both names are in one folder, so no move between volumes is needed. The `error` argument
    // keeps this from throwing.
    std::filesystem::rename (toSystemPath (source), toSystemPath (target), error);
    return error ? juce::Result::fail (getErrorText (error)) : juce::Result::ok();
}

juce::File getUnfinishedFile (const juce::File& target)
{
    // A new identifier for each call keeps simultaneous writes to one target apart.
    return target.getSiblingFile ("." + juce::Uuid().toString() + unfinishedExtension);
}

juce::Result replaceWithStream (const juce::File& name, juce::InputStream& content)
{
    // Resolved first, so that the hidden file lies beside the file that is really replaced.
    const auto target = resolveOwnLinks (name);

    if (! hasRoomForName (target))
        return juce::Result::fail ("The name is too long for a file");

    const auto unfinished = getUnfinishedFile (target);
    auto result = writeWhole (content, unfinished);

    if (result.wasOk())
        result = renameAtomically (unfinished, target);

    // The outcome of the deletion is not looked at; the caller gets the first failure.
    if (result.failed())
        unfinished.deleteFile();

    return result;
}
} // namespace

bool hasRoomForName (const juce::File& target)
{
    // The write will use another random name, but each has the same length, 44 characters, so the
    // answer holds for it.
    return isWithinLengthLimits (target) && isWithinLengthLimits (getUnfinishedFile (target));
}

juce::Result writeAtomically (const juce::File& target, const void* data, size_t size)
{
    // `false` means that the data is not copied; it has to stay valid until the call returns.
    juce::MemoryInputStream content (data, size, false);
    return replaceWithStream (target, content);
}

juce::Result writeAtomically (const juce::File& target, const juce::String& text)
{
    return writeAtomically (target, text.toRawUTF8(), text.getNumBytesAsUTF8());
}

juce::Result
copyAtomically (const juce::File& source, const juce::File& target, juce::int64 maximumSize)
{
    const auto content = readCheckedFile (source, maximumSize);

    if (! content.has_value())
        return juce::Result::fail (source.getFullPathName() + " is not a file that can be copied");

    return writeAtomically (target, content->getData(), content->getSize());
}
