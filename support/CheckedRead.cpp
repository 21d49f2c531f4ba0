#include "support/CheckedRead.h"

#include "support/SystemCalls.h"

#if JUCE_WINDOWS
#include <windows.h>

#include <algorithm>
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

    // Through a link to its target; a folder opens only with backup semantics, which this lacks.
    const Handle opened (CreateFileW (toLongPath (file).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    LARGE_INTEGER size {};

    if (! opened.isOpen() || GetFileType (opened.get()) != FILE_TYPE_DISK
        || ! GetFileSizeEx (opened.get(), &size) || size.QuadPart > maximumSize)
        return std::nullopt;

    juce::MemoryBlock bytes (static_cast<size_t> (size.QuadPart) + 1);
    size_t length = 0;

    // Reads one byte more than the size, so that a file that grew after the check is refused.
    while (length < bytes.getSize())
    {
        const auto wanted =
            static_cast<DWORD> (std::min<size_t> (bytes.getSize() - length, 1 << 20));
        DWORD count = 0;

        if (! ReadFile (opened.get(), static_cast<char*> (bytes.getData()) + length, wanted, &count,
                        nullptr))
            return std::nullopt;

        if (count == 0)
            break;

        length += count;
    }

    if (length > static_cast<size_t> (size.QuadPart))
        return std::nullopt;

    bytes.setSize (length);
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
