#include "support/OwnFile.h"

#include "support/SystemCalls.h"

#include <tuple>

#if JUCE_WINDOWS
#include <aclapi.h>
#include <windows.h>

#include <algorithm>
#include <vector>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
juce::Result failWith (std::error_code error)
{
    return juce::Result::fail (getErrorText (error));
}

#if JUCE_WINDOWS
juce::Result failWithLastError()
{
    return failWith ({ static_cast<int> (GetLastError()), std::system_category() });
}

/** Whether the token names the owner as its user, or as the owner it gives what it creates (an
    administrator's token may give the administrators' group). */
bool isThisUser (PSID owner)
{
    HANDLE opened = nullptr;

    if (! OpenProcessToken (GetCurrentProcess(), TOKEN_QUERY, &opened))
        return false;

    const Handle token (opened);

    for (const auto kind : { TokenUser, TokenOwner })
    {
        DWORD size = 0;
        GetTokenInformation (token.get(), kind, nullptr, 0, &size);
        std::vector<BYTE> information (size);

        if (size == 0 || ! GetTokenInformation (token.get(), kind, information.data(), size, &size))
            continue;

        const auto* data = information.data();
        const auto sid = kind == TokenUser ? reinterpret_cast<const TOKEN_USER*> (data)->User.Sid
                                           : reinterpret_cast<const TOKEN_OWNER*> (data)->Owner;

        if (EqualSid (owner, sid))
            return true;
    }

    return false;
}

bool isOwnedByThisUser (HANDLE file)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;

    if (GetSecurityInfo (file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                         nullptr, &descriptor)
        != ERROR_SUCCESS)
        return false;

    const auto owned = isThisUser (owner);
    LocalFree (descriptor);
    return owned;
}

/** Whether the folder's access list lets anybody but this user, the system and the administrators
    add to the folder or change it. A folder without a list lets everybody. */
bool othersMayWrite (HANDLE folder)
{
    PACL list = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;

    if (GetSecurityInfo (folder, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &list,
                         nullptr, &descriptor)
        != ERROR_SUCCESS)
        return true;

    constexpr DWORD writing = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY | FILE_DELETE_CHILD | DELETE
                              | WRITE_DAC | WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL;
    auto others = list == nullptr;

    for (DWORD index = 0; ! others && index < list->AceCount; ++index)
    {
        void* entry = nullptr;

        if (! GetAce (list, index, &entry))
        {
            others = true;
            break;
        }

        const auto* header = static_cast<const ACE_HEADER*> (entry);

        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE
            || (header->AceFlags & INHERIT_ONLY_ACE) != 0)
            continue;

        const auto* allowed = static_cast<ACCESS_ALLOWED_ACE*> (entry);
        auto* sid = reinterpret_cast<PSID> (const_cast<DWORD*> (&allowed->SidStart));

        others = (allowed->Mask & writing) != 0 && ! isThisUser (sid)
                 && ! IsWellKnownSid (sid, WinLocalSystemSid)
                 && ! IsWellKnownSid (sid, WinBuiltinAdministratorsSid);
    }

    LocalFree (descriptor);
    return others;
}

bool removeOpened (HANDLE file)
{
    FILE_DISPOSITION_INFO disposition { TRUE };
    return SetFileInformationByHandle (file, FileDispositionInfo, &disposition,
                                       sizeof (disposition));
}

/** The handle may only append, so the file is opened again, the same file, to be cut. */
bool setLength (HANDLE file, juce::int64 length)
{
    const Handle writing (ReOpenFile (file, GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0));
    LARGE_INTEGER position {};
    position.QuadPart = length;
    return writing.isOpen() && SetFilePointerEx (writing.get(), position, nullptr, FILE_BEGIN)
           && SetEndOfFile (writing.get());
}

juce::Result writeAll (HANDLE file, std::string_view bytes)
{
    for (size_t done = 0; done < bytes.size();)
    {
        const auto chunk = static_cast<DWORD> (std::min<size_t> (bytes.size() - done, 1 << 20));
        DWORD written = 0;

        if (! WriteFile (file, bytes.data() + done, chunk, &written, nullptr) || written == 0)
            return failWithLastError();

        done += written;
    }

    return juce::Result::ok();
}

/** Keeps other instances from appending to the same file while it lives. It locks a byte far past
    any end that the file reaches, which no write touches: a lock on the file's own bytes would
    also keep out this instance's other handle, which cuts it. */
class AppendLock
{
public:
    explicit AppendLock (HANDLE fileToLock) noexcept : file (fileToLock)
    {
        place.OffsetHigh = 0x7fffffff;
        locked = LockFileEx (file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &place) != 0;
    }

    ~AppendLock()
    {
        if (locked)
            UnlockFileEx (file, 0, 1, 0, &place);
    }

    AppendLock (const AppendLock&) = delete;
    AppendLock& operator= (const AppendLock&) = delete;

    [[nodiscard]] bool isLocked() const noexcept { return locked; }

private:
    HANDLE file;
    OVERLAPPED place {};
    bool locked = false;
};

juce::Result appendToOpened (HANDLE file, std::string_view bytes, juce::int64 startAfreshAbove)
{
    // Windows appends each write at the end as it is then, but Wine, which the tests run under,
    // may put two instances' writes at one place. Nor may one instance cut a log that it found
    // too long, or cut back what it appended in part, after another appended to it.
    const AppendLock lock (file);

    if (! lock.isLocked())
        return failWithLastError();

    BY_HANDLE_FILE_INFORMATION information {};

    if (! GetFileInformationByHandle (file, &information))
        return failWithLastError();

    const auto size = static_cast<juce::int64> (
        (static_cast<ULONGLONG> (information.nFileSizeHigh) << 32) | information.nFileSizeLow);

    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return juce::Result::fail ("not a regular file");

    if (information.nNumberOfLinks != 1)
        return juce::Result::fail ("the file has further names");

    const auto kept = size > startAfreshAbove ? 0 : size;

    if (kept != size && ! setLength (file, kept))
        return failWithLastError();

    auto written = writeAll (file, bytes);

    if (written.failed())
        setLength (file, kept);

    return written;
}
#else
/** A call that failed without a reason counts as an error of the device. */
juce::Result failWithErrno()
{
    return failWith ({ errno != 0 ? errno : EIO, std::generic_category() });
}

juce::Result refuseUnlessOwnRegularFile (const struct stat& status)
{
    if (! S_ISREG (status.st_mode))
        return juce::Result::fail ("not a regular file");

    if (status.st_uid != geteuid())
        return juce::Result::fail ("the file belongs to another user");

    if (status.st_nlink != 1)
        return juce::Result::fail ("the file has further names");

    return juce::Result::ok();
}

/** A link of this user's own at the name goes, as a file of this user's own would be replaced. */
bool removeOwnLink (const char* path)
{
    struct stat status
    {
    };

    return lstat (path, &status) == 0 && S_ISLNK (status.st_mode) && status.st_uid == geteuid()
           && unlink (path) == 0;
}

/** Removes the name only while it still names the file that was opened. */
void removeOpened (const char* path, const struct stat& opened)
{
    struct stat status
    {
    };

    if (lstat (path, &status) == 0 && status.st_dev == opened.st_dev
        && status.st_ino == opened.st_ino)
        unlink (path);
}

juce::Result writeAll (int file, std::string_view bytes)
{
    for (size_t done = 0; done < bytes.size();)
    {
        errno = 0;
        const auto count = ::write (file, bytes.data() + done, bytes.size() - done);

        if (count < 0 && errno == EINTR)
            continue;

        if (count <= 0)
            return failWithErrno();

        done += static_cast<size_t> (count);
    }

    return juce::Result::ok();
}

juce::Result appendToOpened (int file,
                             std::string_view bytes,
                             juce::int64 startAfreshAbove,
                             const struct stat& status)
{
    if (auto refused = refuseUnlessOwnRegularFile (status); refused.failed())
        return refused;

    const auto kept = status.st_size > startAfreshAbove ? 0 : status.st_size;

    if (kept != status.st_size && ftruncate (file, kept) != 0)
        return failWithErrno();

    if (const auto tooLarge =
            checkFileSizeLimit (static_cast<std::uintmax_t> (kept) + bytes.size()))
        return failWith (tooLarge);

    auto written = writeAll (file, bytes);

    // Whatever was appended in part goes, so that the next block starts on a line of its own.
    if (written.failed())
        std::ignore = ftruncate (file, kept);

    return written;
}
#endif
} // namespace

juce::Result
appendToOwnFile (const juce::File& file, std::string_view bytes, juce::int64 startAfreshAbove)
{
#if JUCE_WINDOWS
    const auto path = file.getFullPathName();

    for (int attempt = 0;; ++attempt)
    {
        // A link or a junction at the name is opened itself, not what it leads to. A handle that
        // may only append writes at the end as it is then, whatever other instances append.
        // Reading is for the lock alone, which a handle that may only append cannot take.
        constexpr DWORD access = FILE_APPEND_DATA | FILE_READ_DATA | FILE_READ_ATTRIBUTES
                                 | SYNCHRONIZE | READ_CONTROL | DELETE;
        const Handle opened (CreateFileW (
            path.toWideCharPointer(), access,
            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        const auto created = GetLastError() != ERROR_ALREADY_EXISTS;

        if (! opened.isOpen())
            return failWithLastError();

        if (! isOwnedByThisUser (opened.get()))
            return juce::Result::fail ("the file belongs to another user");

        BY_HANDLE_FILE_INFORMATION information {};

        if (GetFileInformationByHandle (opened.get(), &information)
            && (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        {
            if (attempt == 0 && removeOpened (opened.get()))
                continue;

            return juce::Result::fail ("a link is at the name");
        }

        auto result = appendToOpened (opened.get(), bytes, startAfreshAbove);

        if (result.failed() && created)
            removeOpened (opened.get());

        return result;
    }
#else
    const auto pathText = file.getFullPathName();
    const auto* path = pathText.toRawUTF8();
    constexpr auto flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;

    for (int attempt = 0;; ++attempt)
    {
        auto created = true;
        Descriptor opened (::open (path, flags | O_CREAT | O_EXCL, 0600));

        // Without waiting for a reader of a pipe, which the check below then refuses. The name may
        // have gone in the meantime, and is then made afresh.
        if (! opened.isOpen() && errno == EEXIST)
        {
            created = false;
            opened.reset (::open (path, flags | O_CREAT | O_NONBLOCK, 0600));
        }

        const auto openError = errno;

        if (! opened.isOpen() && openError == ELOOP && attempt == 0 && removeOwnLink (path))
            continue;

        if (! opened.isOpen())
            return openError == ELOOP ? juce::Result::fail ("a link is at the name")
                                      : failWith ({ openError, std::generic_category() });

        struct stat status
        {
        };

        if (fstat (opened.get(), &status) != 0)
            return failWithErrno();

        auto result = appendToOpened (opened.get(), bytes, startAfreshAbove, status);

        if (result.failed() && created)
            removeOpened (path, status);

        return result;
    }
#endif
}

juce::Result makeOwnFolder (const juce::File& folder)
{
#if JUCE_WINDOWS
    const auto path = folder.getFullPathName();

    if (! CreateDirectoryW (path.toWideCharPointer(), nullptr)
        && GetLastError() != ERROR_ALREADY_EXISTS)
        return failWithLastError();

    const Handle opened (
        CreateFileW (path.toWideCharPointer(), READ_CONTROL | FILE_READ_ATTRIBUTES,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION information {};

    if (! opened.isOpen() || ! GetFileInformationByHandle (opened.get(), &information))
        return failWithLastError();

    if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0
        || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return juce::Result::fail ("not a folder");

    if (! isOwnedByThisUser (opened.get()))
        return juce::Result::fail ("the folder belongs to another user");

    if (othersMayWrite (opened.get()))
        return juce::Result::fail ("other users may write the folder");
#else
    const auto path = folder.getFullPathName();
    struct stat status
    {
    };

    if (mkdir (path.toRawUTF8(), 0700) != 0 && errno != EEXIST)
        return failWithErrno();

    if (lstat (path.toRawUTF8(), &status) != 0)
        return failWithErrno();

    if (! S_ISDIR (status.st_mode))
        return juce::Result::fail ("not a folder");

    if (status.st_uid != geteuid())
        return juce::Result::fail ("the folder belongs to another user");

    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return juce::Result::fail ("other users may write the folder");
#endif

    return juce::Result::ok();
}

juce::String getUserIdentifier()
{
#if JUCE_WINDOWS
    return juce::SystemStats::getLogonName();
#else
    return juce::String (static_cast<juce::int64> (geteuid()));
#endif
}
