/*
 * Makes the changes on disk that an installation needs and reports errors as return values. Both
 * replacing functions go through `replace`, which fills a temporary file next to the target,
 * flushes it and renames it into place, so the target keeps its old content until the new one is
 * complete. Copying opens the source once and makes its checks on that open file, so a path that
 * changes meanwhile can't swap what is read. The two platform sections supply the same helpers,
 * and the functions after them are shared.
 */
#include "presets/factory/FileOperations.h"

#include "presets/factory/Paths.h"
#include "support/SystemCalls.h"

#include <cerrno>
#include <fstream>

#if JUCE_WINDOWS
#include <windows.h>

#include <vector>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <string>
#endif

namespace
{
// Added to the target's full path, which keeps the temporary file in the same folder, so the
// rename doesn't have to cross volumes.
constexpr auto temporarySuffix = ".vd_tmp";

// Stands for a source that was opened but turned down by the checks, where no system call failed
// and so no system error exists.
std::error_code refused()
{
    return std::make_error_code (std::errc::operation_not_permitted);
}

#if JUCE_WINDOWS
// Call it straight after the failing call, since a later one may overwrite the thread's error
// value.
std::error_code lastError()
{
    return { static_cast<int> (GetLastError()), std::system_category() };
}

/** The path that the system opened, without the prefix that lifts the length limit. */
std::optional<juce::File> getOpenedPath (HANDLE file)
{
    std::wstring path (MAX_PATH, L'\0');

    for (;;)
    {
        // On success the returned length leaves out the terminator; when the buffer is too small
        // it is the size needed, terminator included. A path of 300 characters first gives 301,
        // the buffer grows to that, and the next call gives 300, which is less than 301 and ends
        // the loop.
        const auto length =
            GetFinalPathNameByHandleW (file, path.data(), static_cast<DWORD> (path.size()),
                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0)
            return std::nullopt;

        if (length < path.size())
        {
            path.resize (length);
            break;
        }

        path.resize (length);
    }

    auto text = juce::String (path.c_str());

    // The network form is tested first because it also begins with the shorter prefix. Cutting 8
    // characters turns `\\?\UNC\server\share` into `\\server\share`; a local path loses only 4.
    if (text.startsWith (R"(\\?\UNC\)"))
        text = R"(\\)" + text.substring (8);
    else if (text.startsWith (R"(\\?\)"))
        text = text.substring (4);

    return juce::File (text);
}

std::error_code copyFrom (const FileOperations::Source& source, const juce::File& target)
{
    // With a `within` folder a link is opened itself and not followed, so its attributes give it
    // away below.
    const DWORD flags = source.within ? FILE_FLAG_OPEN_REPARSE_POINT : 0u;
    const Handle opened (CreateFileW (source.file.getFullPathName().toWideCharPointer(),
                                      GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN | flags, nullptr));
    BY_HANDLE_FILE_INFORMATION information {};

    if (! opened.isOpen() || ! GetFileInformationByHandle (opened.get(), &information))
        return lastError();

    constexpr auto notPlain =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;

    // Asks the open handle, not the path, so the answer concerns the very file that will be read.
    if ((information.dwFileAttributes & notPlain) != 0
        || GetFileType (opened.get()) != FILE_TYPE_DISK)
        return refused();

    if (source.within)
    {
        // The two 32-bit halves form one index: a high half of 1 and a low half of 5 give
        // 4294967301.
        const FileIdentity identity { information.dwVolumeSerialNumber,
                                      (static_cast<std::uint64_t> (information.nFileIndexHigh)
                                       << 32)
                                          | information.nFileIndexLow };
        const auto path = getOpenedPath (opened.get());

        // The opened path has its links resolved, so a link in a folder further up can't lead
        // outside `within`. A path that can't be found out is refused too, while a missing
        // identity is not held against the file.
        if ((source.identity && identity != *source.identity) || ! path
            || ! path->isAChildOf (*source.within))
            return refused();
    }

    LARGE_INTEGER size {};

    if (! GetFileSizeEx (opened.get(), &size))
        return lastError();

    // Checked before the target is created, so an oversized source leaves no file behind.
    if (const auto tooLarge = checkFileSizeLimit (static_cast<std::uintmax_t> (size.QuadPart)))
        return tooLarge;

    // Fails if the target already exists, so callers must clear it first, as `replace` does.
    const Handle written (CreateFileW (target.getFullPathName().toWideCharPointer(), GENERIC_WRITE,
                                       0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));

    if (! written.isOpen())
        return lastError();

    std::vector<char> buffer (1 << 16);

    for (;;)
    {
        DWORD count = 0;

        if (! ReadFile (opened.get(), buffer.data(), static_cast<DWORD> (buffer.size()), &count,
                        nullptr))
            return lastError();

        // A successful read of no bytes marks the end of the file.
        if (count == 0)
            return {};

        // A write may take less than it was offered, so this goes on from `done` until the whole
        // block is out.
        for (DWORD done = 0; done < count;)
        {
            DWORD step = 0;

            if (! WriteFile (written.get(), buffer.data() + done, count - done, &step, nullptr)
                || step == 0)
                return lastError();

            done += step;
        }
    }
}
#else
std::error_code lastError()
{
    // A failure that left `errno` at zero becomes an input/output error, as a zero code would read
    // as success.
    return { errno != 0 ? errno : EIO, std::generic_category() };
}

/** The path that the system opened: the kernel keeps it, whatever has changed since. */
std::optional<juce::File> getOpenedPath (int file)
{
    std::array<char, PATH_MAX + 1> path {};
    const auto link = "/proc/self/fd/" + std::to_string (file);
    const auto length = readlink (link.c_str(), path.data(), path.size());

    // `readlink` cuts a long path without saying so and adds no terminator. A full buffer may
    // therefore hold a shortened path and is refused, and the length is passed on explicitly.
    if (length <= 0 || static_cast<size_t> (length) >= path.size())
        return std::nullopt;

    return juce::File (juce::String::fromUTF8 (path.data(), static_cast<int> (length)));
}

std::error_code copyFrom (const FileOperations::Source& source, const juce::File& target)
{
    // A pipe would keep the open waiting for a writer; the check below refuses it.
    const auto flags =
        O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (source.within ? O_NOFOLLOW : 0);
    // `O_NOFOLLOW` turns away a link only as the last part of the path. Links in the folders above
    // are caught by the check of the opened path.
    const Descriptor opened (::open (source.file.getFullPathName().toRawUTF8(), flags));
    struct stat status
    {
    };

    if (! opened.isOpen() || fstat (opened.get(), &status) != 0)
        return lastError();

    if (! S_ISREG (status.st_mode))
        return refused();

    if (source.within)
    {
        // Device and inode together identify a file, whatever name it was reached by.
        const FileIdentity identity { static_cast<std::uint64_t> (status.st_dev),
                                      static_cast<std::uint64_t> (status.st_ino) };
        const auto path = getOpenedPath (opened.get());

        if ((source.identity && identity != *source.identity) || ! path
            || ! path->isAChildOf (*source.within))
            return refused();
    }

    if (const auto tooLarge = checkFileSizeLimit (static_cast<std::uintmax_t> (status.st_size)))
        return tooLarge;

    // Writable by its owner, whatever the staged file was: the next update replaces it.
    const Descriptor written (::open (target.getFullPathName().toRawUTF8(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));

    // `O_EXCL` makes the open fail if anything has the target's name, even a dangling link, so the
    // name must be free beforehand.
    if (! written.isOpen())
        return lastError();

    std::array<char, 1 << 16> buffer {};

    for (;;)
    {
        const auto count = ::read (opened.get(), buffer.data(), buffer.size());

        // A signal arrived before any data did, which is no error, so the read is repeated.
        if (count < 0 && errno == EINTR)
            continue;

        if (count < 0)
            return lastError();

        if (count == 0)
            return {};

        // Handles short writes: if 4096 of 65536 bytes are taken, the next call offers the
        // remaining 61440 from that position.
        for (ssize_t done = 0; done < count;)
        {
            const auto step =
                ::write (written.get(), buffer.data() + done, static_cast<size_t> (count - done));

            if (step < 0 && errno == EINTR)
                continue;

            // Zero counts as a failure as well, since the loop would otherwise make no progress.
            if (step <= 0)
                return lastError();

            done += step;
        }
    }
}
#endif
} // namespace

// One instance serves all callers and lasts until the program ends, so references to it can be
// kept.
FileOperations& FileOperations::real()
{
    static FileOperations instance;
    return instance;
}

// Creates missing parents too. A folder that already exists is a success.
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

    // Cleared so that an old value from some earlier call isn't reported as the cause of a failure
    // here.
    errno = 0;
    std::ofstream stream (toSystemPath (file), std::ios::binary);
    stream << text.toRawUTF8();
    // Closing writes out what is still buffered and can fail, so the stream's state is tested only
    // afterwards.
    stream.close();

    if (stream.good())
        return {};

    return { errno != 0 ? errno : EIO, std::generic_category() };
}

std::error_code FileOperations::copy (const Source& source, const juce::File& target)
{
    return copyFrom (source, target);
}

std::error_code FileOperations::rename (const juce::File& source, const juce::File& target)
{
#if JUCE_WINDOWS
    // Keeps the target's attributes and identity, which folder-synchronising services go by.
    if (target.existsAsFile() && source.replaceFileIn (target))
        return {};
#endif

    // On Windows this is also the fallback when replacing in place didn't work, and its error is
    // the one reported.
    std::error_code error;
    std::filesystem::rename (toSystemPath (source), toSystemPath (target), error);
    return error;
}

// A file that doesn't exist is no error, so callers needn't check first. A folder is removed only
// if it is empty.
std::error_code FileOperations::remove (const juce::File& file)
{
    std::error_code error;
    std::filesystem::remove (toSystemPath (file), error);
    return error;
}

std::error_code FileOperations::removeRecursively (const juce::File& file)
{
    std::error_code firstError;

    // A link to a folder is removed as a link, without touching what it points to. One child's
    // failure doesn't stop the others from being removed, and the first error is kept.
    if (file.isDirectory() && ! file.isSymbolicLink())
        for (const auto& child : listChildren (file))
            if (const auto error = removeRecursively (child); ! firstError)
                firstError = error;

    // After a failed child the folder itself isn't tried, as it still has content.
    return firstError ? firstError : remove (file);
}

FileOperations::ReplaceError FileOperations::replaceWithCopy (const Source& source,
                                                              const juce::File& target)
{
    return replace (target, [&] (const juce::File& temporary) { return copy (source, temporary); });
}

FileOperations::ReplaceError FileOperations::replaceWithText (const juce::File& target,
                                                              const juce::String& text)
{
    return replace (target, [&] (const juce::File& temporary) { return write (temporary, text); });
}

// `fill` must create the temporary file itself, since its name is free by then. It runs before
// this function returns, so it may capture the caller's arguments by reference.
FileOperations::ReplaceError
FileOperations::replace (const juce::File& target,
                         const std::function<std::error_code (const juce::File&)>& fill)
{
    const juce::File temporary (target.getFullPathName() + temporarySuffix);

    // Clears what a stopped run may have left, which `copyFrom` would otherwise refuse to
    // overwrite.
    if (const auto error = remove (temporary))
        return { error };

    ReplaceError outcome { fill (temporary) };

    // Without this a power cut could leave the new name on a file that has no content yet.
    if (! outcome.error)
    {
        // Opening an existing file this way continues at its end, so the content stays as it was
        // filled.
        juce::FileOutputStream (temporary).flush();
        // The flag says that the rename was reached, even if it succeeded, so it has a meaning
        // only together with an error.
        outcome = { rename (temporary, target), true };
    }

    // Follows a failed fill as well as a failed rename. Its own error is dropped so that the
    // original one is returned.
    if (outcome.error)
        std::ignore = remove (temporary);

    return outcome;
}
