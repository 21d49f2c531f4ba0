/*
 * Asks the system for the identity of the file at a path, and folds names for comparison without
 * case. Both public lookups go through one identify function per platform and differ only in
 * whether a link at the path is followed. A failed lookup gives no identity, whatever the cause,
 * so an empty result does not prove that nothing is at the path.
 */
#include "support/FileIdentity.h"

#include "support/SystemCalls.h"

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace
{
#if JUCE_WINDOWS
std::optional<FileIdentity> identify (const juce::File& file, DWORD flags)
{
    // Folders open only with backup semantics; no access right is needed to read the identity.
    const auto handle = CreateFileW (
        toLongPath (file).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;

    BY_HANDLE_FILE_INFORMATION information {};
    const auto known = GetFileInformationByHandle (handle, &information) != 0;
    // Closed before the result is checked, so that a failed query leaks no handle.
    CloseHandle (handle);

    if (! known)
        return std::nullopt;

    // The index comes in two halves: a high half of 1 and a low half of 2 give 0x100000002.
    return FileIdentity { information.dwVolumeSerialNumber,
                          (static_cast<std::uint64_t> (information.nFileIndexHigh) << 32)
                              | information.nFileIndexLow };
}
#else
std::optional<FileIdentity> identify (const juce::File& file, bool followLinks)
{
    struct stat status
    {
    };
    const auto* path = file.getFullPathName().toRawUTF8();

    if ((followLinks ? stat (path, &status) : lstat (path, &status)) != 0)
        return std::nullopt;

    return FileIdentity { static_cast<std::uint64_t> (status.st_dev),
                          static_cast<std::uint64_t> (status.st_ino) };
}
#endif
} // namespace

std::optional<FileIdentity> FileIdentity::of (const juce::File& file)
{
#if JUCE_WINDOWS
    return identify (file, 0);
#else
    return identify (file, true);
#endif
}

std::optional<FileIdentity> FileIdentity::ofEntry (const juce::File& file)
{
#if JUCE_WINDOWS
    return identify (file, FILE_FLAG_OPEN_REPARSE_POINT);
#else
    return identify (file, false);
#endif
}

juce::String foldFileNameCase (const juce::String& text)
{
    juce::String folded;
    // No fold is longer in UTF-8 than what it replaces (U+FB03 and "ffi" both take three bytes),
    // so the text's own size is enough.
    folded.preallocateBytes (text.getNumBytesAsUTF8());

    for (auto character = text.getCharPointer(); ! character.isEmpty();)
    {
        switch (const auto code = character.getAndAdvance())
        {
            case 0x017f: folded << "s"; break; // long s
            case 0x0130:
            case 0x0131: folded << "i"; break; // dotted and dotless i
            case 0x212a: folded << "k"; break; // Kelvin sign
            case 0xfb00: folded << "ff"; break;
            case 0xfb01: folded << "fi"; break;
            case 0xfb02: folded << "fl"; break;
            case 0xfb03: folded << "ffi"; break;
            case 0xfb04: folded << "ffl"; break;
            case 0xfb05:
            case 0xfb06: folded << "st"; break;
            default:
                // Any character without a case above and outside 'A' to 'Z', such as an accented
                // capital, stays as it is.
                folded += code >= 'A' && code <= 'Z'
                              ? static_cast<juce::juce_wchar> (code - 'A' + 'a')
                              : code;
        }
    }

    return folded;
}
