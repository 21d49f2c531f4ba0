#include "support/CheckedRead.h"

#include "support/SystemCalls.h"

#if JUCE_WINDOWS
#include <filesystem>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
#if JUCE_WINDOWS
std::optional<juce::MemoryBlock> readRegularFile (const juce::File& file, juce::int64 maximumSize)
{
    if (isDeviceName (file.getFileName()))
        return std::nullopt;

    std::error_code error;
    const auto path = toSystemPath (file);

    if (! std::filesystem::is_regular_file (path, error)
        || std::filesystem::file_size (path, error) > static_cast<std::uintmax_t> (maximumSize)
        || error)
        return std::nullopt;

    juce::FileInputStream stream (file);

    if (! stream.openedOk())
        return std::nullopt;

    juce::MemoryBlock bytes;

    // One byte more than allowed tells of a file that grew after the check.
    if (stream.readIntoMemoryBlock (bytes, maximumSize + 1) > static_cast<size_t> (maximumSize)
        || stream.getStatus().failed())
        return std::nullopt;

    return bytes;
}
#else
std::optional<juce::MemoryBlock> readRegularFile (const juce::File& file, juce::int64 maximumSize)
{
    // Opening a pipe without O_NONBLOCK waits for a writer, before any check could refuse it.
    const Descriptor descriptor (
        ::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status
    {
    };

    if (descriptor.get() < 0 || ::fstat (descriptor.get(), &status) != 0
        || ! S_ISREG (status.st_mode) || status.st_size > maximumSize)
        return std::nullopt;

    juce::MemoryBlock bytes (static_cast<size_t> (status.st_size) + 1);
    size_t length = 0;

    // Reads one byte more than the size, so that a file that grew after the check is refused.
    while (length < bytes.getSize())
    {
        const auto count = ::read (descriptor.get(), static_cast<char*> (bytes.getData()) + length,
                                   bytes.getSize() - length);

        if (count < 0 && errno == EINTR)
            continue;

        if (count < 0)
            return std::nullopt;

        if (count == 0)
            break;

        length += static_cast<size_t> (count);
    }

    if (length > static_cast<size_t> (status.st_size))
        return std::nullopt;

    bytes.setSize (length);
    return bytes;
}
#endif
} // namespace

std::optional<juce::MemoryBlock> readCheckedFile (const juce::File& file, juce::int64 maximumSize)
{
    if (file == juce::File())
        return std::nullopt;

    return readRegularFile (file, maximumSize);
}

std::optional<juce::String> readCheckedText (const juce::File& file, juce::int64 maximumSize)
{
    const auto bytes = readCheckedFile (file, maximumSize);

    if (! bytes.has_value())
        return std::nullopt;

    return juce::String::createStringFromData (bytes->getData(),
                                               static_cast<int> (bytes->getSize()));
}
